/*
 * Tests the shared routines against a fresh program folder that TestEnv builds before each test
 * and removes after it, without opening the database. It covers accent stripping, the error box
 * text, the deletion progress window, which window owns the Qt boxes and how they are sized, the
 * first-start layout of the folder, and the two print options read from the configuration. Most
 * tests go through env->dialogs, which records messages and can run modal dialogs itself.
 * comDialogosQt removes that provider so the real Qt boxes appear, and it reaches them with a
 * polling timer because a modal box blocks the call that opened it.
 */
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/routines/AbreBD.h"
#include "core/routines/ConfigIni.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Rotinas.h"
#include "core/startup/Inicio.h"
#include "core/widgets/Status.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <functional>

class TstRotinas : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Runs `mostra` on the Qt dialogs, `ve` on the first modal box it
    // opens; the box is then closed unless `fechaSozinha`. False when no
    // box opened.
    bool comDialogosQt(const std::function<void()> &mostra, const std::function<void(QDialog *)> &ve,
                       bool fechaSozinha = false)
    {
        bool visto = false;
        // The timer fires inside the modal box's own event loop, so it can reach the box while
        // mostra() is still blocked in it. It polls every 10 ms for the active modal widget.
        QTimer vigia;
        vigia.setInterval(10);
        connect(&vigia, &QTimer::timeout, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // visto keeps ve to a single call. Later ticks, including those while the box is
            // closing or while a second box is open, are ignored.
            if (!d || visto)
                return;
            visto = true;
            ve(d);
            // With fechaSozinha the box is left to close by itself, as the progress window does.
            // Rejecting it would end it before its count finishes.
            if (!fechaSozinha)
                d->reject();
        });
        vigia.start();
        // Clearing the provider sends Dialogs to the real Qt dialogs. The test provider is set
        // again afterwards so that later steps and cleanup find it in place.
        Dialogs::setProvider(nullptr);
        mostra();
        Dialogs::setProvider(&env->dialogs);
        return visto;
    }

private slots:
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.openDatabase = false}); }
    void cleanup() { env.reset(); }

    void removeAcentos_data()
    {
        // clang-format off
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("sentence") << "Associação Ótica São João" << "Associacao Otica Sao Joao";
        // Letters outside the accent table, such as Ñ, Æ or ß, pass through unchanged, while the ú
        // in the same word is still mapped.
        QTest::newRow("letters outside the table stay") << "Ñandú Æsir øre ß ý" << "Ñandu Æsir øre ß ý";
        QTest::newRow("every letter of the table")
            << "ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜàáâãäåçèéêëìíîïòóôõöùúûü"
            << "AAAAAACEEEEIIIIOOOOOUUUUaaaaaaceeeeiiiiooooouuuu";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("punctuation and digits stay") << "D'Ávila & Cia. 50%" << "D'Avila & Cia. 50%";
        // clang-format on
    }
    void removeAcentos()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(Remove_Acentos(in), out);
    }

    void errorBoxText()
    {
        // Err::raise sets the pending error that Mostra_Erro reads. The box joins its number,
        // description and source, with the caller's place after a slash. The last two checks
        // require the error to be cleared once it is shown.
        Err::raise(13, "Tipos incompatíveis", "Verbalia");
        Mostra_Erro(env->dono(), "Função Novo_item");
        const auto m = env->dialogs.lastMessage();
        QCOMPARE(m.text, QStringLiteral("Houve um erro interno:\n\nNúmero do erro:13\nDescrição :Tipos incompatíveis\n"
                                        "Origem :Verbalia / Função Novo_item"));
        QCOMPARE(m.flags, Msg::Exclamation);
        QCOMPARE(m.title, Dialogs::programTitle());
        QCOMPARE(Err::number(), 0);
        QCOMPARE(Err::description(), QString());
    }

    void deletionProgressCountsToHundredAndCloses()
    {
        QStringList seen;
        int ticksSeen = 0;
        // onModal makes the test provider run the progress dialog itself. That lets the test hook
        // the bar and label before exec and read the label after the dialog has closed.
        env->dialogs.onModal = [&](QDialog *d) {
            seen << d->objectName() << d->windowTitle();
            auto *bar = controle<QProgressBar>(d, "Bar1");
            auto *label = controle<QLabel>(d, "Label1");
            // Each change of the bar's value counts as a tick. Twenty changes are expected before
            // the label reads 100.
            QObject::connect(bar, &QProgressBar::valueChanged, d, [&ticksSeen](int) { ++ticksSeen; });
            const int r = d->exec();
            seen << label->text();
            return r;
        };
        QElapsedTimer t;
        t.start();
        Mostra_Exclusao(env->dono());
        QCOMPARE(seen, QStringList({"Status", "Excluindo Registro...", "100"}));
        QCOMPARE(ticksSeen, 20);
        // The count runs on a timer, so at least 250 ms pass before the window closes; it never
        // closes at once.
        QVERIFY(t.elapsed() >= 250);
    }

    void deletionProgressWithoutAnimationStillCloses()
    {
        // Even without its animation file, the progress window must still be shown as a modal
        // dialog.
        QVERIFY(QFile::remove(ProgramFolder::file("FILEDELR.gif")));
        // Put back at the next start, never overwritten while present.
        Mostra_Exclusao(env->dono());
        QCOMPARE(env->dialogs.shown.last().kind, QString("modal"));
        QVERIFY(Inicio::preparaPasta());
        QVERIFY(QFile::exists(ProgramFolder::file("FILEDELR.gif")));
    }

    // The Qt dialogs: a box, an input box and the deletion progress are
    // made windows of the window that raised them (modal, with it as
    // parent, so that the window manager keeps them above it, also when it
    // stays on top), never of the window that happens to be active.
    void theQtBoxesAreWindowsOfTheirOwner_data()
    {
        // clang-format off
        QTest::addColumn<QString>("qual");
        QTest::newRow("closing box") << "concluida";
        QTest::newRow("error box") << "erro";
        QTest::newRow("input box") << "entrada";
        QTest::newRow("progress window") << "progresso";
        // clang-format on
    }
    void theQtBoxesAreWindowsOfTheirOwner()
    {
        QFETCH(QString, qual);
        // A stay-on-top window is shown while another window is made active. This proves that the
        // box's parent is the window passed in and not whichever window is active.
        QWidget janela(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        janela.setObjectName("janela");
        janela.show();
        env->ativaOutraJanela();
        QCOMPARE(QApplication::activeWindow(), env->dono());

        QWidget *pai = nullptr;
        bool modal = false;
        const bool aberta = comDialogosQt(
            [&] {
                if (qual == "concluida")
                    Mostra_Exclusao_Concluida(&janela);
                else if (qual == "erro")
                    Mostra_Erro(&janela, ErrorNumber::TypeMismatch, "Tipos incompatíveis", "Função X");
                else if (qual == "entrada")
                    Dialogs::input(&janela, "Data?");
                else
                    Mostra_Exclusao(&janela);
            },
            [&](QDialog *d) {
                pai = d->parentWidget();
                modal = d->isModal();
            },
            qual == "progresso");
        QVERIFY(aberta);
        QCOMPARE(pai, &janela);
        QVERIFY(modal);
    }

    // A Qt box is wide enough for its title as the window manager shows it
    // (with the program's name) and keeps each line of its text whole: the
    // deadline's three lines stay three.
    void theQtBoxIsWideEnoughForItsTitleAndLines_data()
    {
        // clang-format off
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("closing") << "Finalizar Prestação de Contas" << "Empenho Encerrado!!!";
        QTest::newRow("saved") << "Aviso" << "Registro Salvo!";
        QTest::newRow("deadline") << "Aviso"
                                  << "Informe uma data para encerramento ?\n"
                                     "Obs.: Campo automático. Para despesas com Cursos ou Viagens longas \n"
                                     "distâncias contar 5 (cinco) dias do último dia de retorno do agente";
        // clang-format on
    }
    void theQtBoxIsWideEnoughForItsTitleAndLines()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        QWidget janela;
        janela.show();
        int largura = 0;
        int alturaDoTexto = 0;
        int linha = 0;
        QVERIFY(comDialogosQt([&] { Dialogs::message(&janela, texto, Msg::OKOnly | Msg::Information, titulo); },
                              [&](QDialog *box) {
                                  const QLabel *rotulo = controle<QLabel>(box, "qt_msgbox_label");
                                  largura = box->width();
                                  alturaDoTexto = rotulo->height();
                                  linha = rotulo->fontMetrics().lineSpacing();
                              }));
        QVERIFY(largura);
        QFont negrito = janela.font();
        negrito.setBold(true);
        // The title is measured as the window manager shows it: the box title, a dash and the
        // application display name, in bold, with 100 px to spare. For example, a title 300 px
        // wide needs a box at least 400 px wide.
        const QString mostrado = titulo + QStringLiteral(" — ") + QGuiApplication::applicationDisplayName();
        QVERIFY2(largura >= QFontMetrics(negrito).horizontalAdvance(mostrado) + 100, qPrintable(QString::number(largura)));
        const int linhas = int(texto.count(u'\n')) + 1;
        // A label that keeps each line whole stays under one extra line in height. For the
        // deadline's three lines at a spacing of 16 px, the label must stay under 64 px, so a
        // fourth wrapped line fails.
        QVERIFY2(alturaDoTexto < (linhas + 1) * linha, qPrintable(QString("%1 / %2").arg(alturaDoTexto).arg(linha)));
    }

    void firstStartLaysOutTheFolder()
    {
        const QString config = ProgramFolder::configIni();
        // On first start, both database paths point at Verbalia.db inside the program folder, and
        // the counter file sits beside it.
        QCOMPARE(Ler_INI("Diretorio", "caminho", ConfigIni::path()), env->file("Verbalia.db"));
        QCOMPARE(Ler_INI("Diretorio", "caminhogeral", ConfigIni::path()), env->file("Verbalia.db"));
        QCOMPARE(Ler_INI("Diretorio", "number", ConfigIni::path()), env->file("Number.ini"));
        QVERIFY(Ler_INI("Diretorio", "caminho2", ConfigIni::path()).startsWith(env->folder()));
        QCOMPARE(Ler_INI("Contador", "ano", env->file("Number.ini")), QString("2026"));
        // The counter in Number.ini starts at zero.
        QCOMPARE(Ler_INI("Contador", "number", env->file("Number.ini")), QString("0"));
        // config.ini must not be readable by the group or by others.
        QCOMPARE(QFile::permissions(config) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
        QVERIFY(QFileInfo(env->file("Temp")).isDir());
        QVERIFY(QFile::exists(env->file("FILEDELR.gif")));
        // Abre_Banco returns 0 when it opens the new database, and the schema is already at
        // Database::SchemaVersion.
        QCOMPARE(Abre_Banco(), 0);
        QCOMPARE(Sql::scalar("PRAGMA user_version").toInt(), Database::SchemaVersion);
        Fecha_Banco();

        // A second start changes nothing that exists.
        QVERIFY(Grava_INI("Diretorio", "caminho", "/outro/banco.db", config));
        QVERIFY(Inicio::preparaPasta());
        QCOMPARE(Ler_INI("Diretorio", "caminho", ConfigIni::path()), QString("/outro/banco.db"));
    }

    void printOptions_data()
    {
        // clang-format off
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("valor2");
        QTest::addColumn<bool>("protocolo");
        QTest::addColumn<bool>("preview");
        QTest::newRow("ticked") << "1" << "1" << true << true;
        QTest::newRow("unticked") << "0" << "0" << false << false;
        // In these rows, the protocol is on only when the value is written as 1. Preview is off
        // only when the value is written as 0, so missing or non-numeric values leave it on.
        QTest::newRow("missing") << "" << "" << false << true;
        QTest::newRow("not numbers") << "sim" << "x" << false << true;
        // clang-format on
    }
    void printOptions()
    {
        QFETCH(QString, valor);
        QFETCH(QString, valor2);
        // Both values are written straight to the configuration file, so the two readers see them
        // on their next read.
        QVERIFY(Grava_INI("Requisicao", "valor", valor, ConfigIni::path()));
        QVERIFY(Grava_INI("Requisicao", "valor2", valor2, ConfigIni::path()));
        QTEST(ConfigIni::mostraProtocolo(), "protocolo");
        QTEST(ConfigIni::previewAntesDeImprimir(), "preview");
    }
};

QTEST_MAIN(TstRotinas)
#include "tst_rotinas.moc"
