#include "advances/accounting/ArquivoDespesas.h"
#include "advances/accounting/PaginaPrestacao.h"
#include "advances/accounting/arPrestContas.h"
#include "advances/requisition/frmCadastro.h"
#include "core/documents/Planilha.h"
#include "core/platform/database/Err.h"
#include "core/platform/files/WholeFile.h"
#include "core/routines/AbreBD.h"
#include "core/routines/Contador.h"
#include "core/routines/PasswordFile.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Rotinas.h"
#include "core/startup/Splash.h"
#include "core/startup/frmLogin.h"
#include "core/toolwindows/frmConfigura.h"
#include "core/toolwindows/frmCopiaArquivo.h"
#include "core/toolwindows/frmUser.h"
#include "support/Controles.h"
#include "support/TestEnv.h"
#include "trips/frmTransporte.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cerrno>

// Every kind of file the program writes, written on a full disk (the
// seam of WholeFile, which fails each write as a full disk fails it at
// the flush): the file keeps its old bytes, nothing is left beside it,
// the user is told which file and "disco cheio", and no success is
// claimed. Over the demo rows (clock at 2026-12-12).
//   0006/26 (626): advance 00978/26, open, 735,50 spent of 1.200,00, with transport sheets
//   00783/26: advance of 1.500,00 with the lines 0025 and 0026

namespace {

enum class Arquivo {
    SenhaTrocada,      // Set.dat, "Usuários"
    SenhaProtegida,    // Set.dat, the login that hashes an old plain password
    Configuracoes,     // Config.ini, the settings window's OK
    CaminhoDaEntrada,  // Config.ini, the login's caminhogeral naming another database before
    Contador,          // Number.ini, the new year's restart
    TextoExportado,    // the expense lines' text file over an earlier export
    Transporte,        // Temp/Temp.txt of the transport sheets
    Demonstrativo,     // the statement printed into an existing PDF file
    Guia,              // the refund voucher of a closing printed into a PDF file
    Planilha,          // the spreadsheet copy in Temp
    CopiaDeSeguranca,  // the backup copy over an earlier one
};

}  // namespace

Q_DECLARE_METATYPE(Arquivo)

class TstDiscoCheio : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    static void escreveArquivo(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    // The file the case writes, with old bytes in it (none for a new file).
    QString prepara(Arquivo caso)
    {
        switch (caso) {
        case Arquivo::SenhaTrocada:
            PasswordFile::store(1, "um");
            PasswordFile::store(2, "dois");
            return PasswordFile::path();
        case Arquivo::SenhaProtegida:
            escreveArquivo(PasswordFile::path(), "[Number]\r\nvalor1=velha\r\nvalor2=\r\nvalor3=segredo\r\n");
            return PasswordFile::path();
        case Arquivo::Configuracoes:
            Grava_INI("Secretaria", "nome", "Maria da Conceição", ProgramFolder::configIni());
            return ProgramFolder::configIni();
        case Arquivo::CaminhoDaEntrada:
            // The login writes the key only when the database chosen is
            // not the one it names already.
            Grava_INI(ProgramFolder::configIni(), {{"Secretaria", "nome", "Maria da Conceição"}, {"Diretorio", "caminhogeral", env->file("outro.db")}});
            return ProgramFolder::configIni();
        case Arquivo::Contador:
            escreveArquivo(gCaminhoContador(), "[Contador]\r\nano=2025\r\nnumber=0042\r\n");
            return gCaminhoContador();
        case Arquivo::TextoExportado: {
            const QString path = env->file("prestacao.txt");
            escreveArquivo(path, "0025;00783/26;03/11/2026;NF 3110;INSTITUTO;890,00\r\n");
            return path;
        }
        case Arquivo::Transporte:
            escreveArquivo(Caminho_Transporte(), "0001;00978/26;18/11/2026;NF 11802;AUTO POSTO TREVO LTDA;380,40\r\n");
            return Caminho_Transporte();
        case Arquivo::Demonstrativo:
        case Arquivo::Guia: {
            const QString path = env->file("impresso.pdf");
            escreveArquivo(path, "%PDF-1.4 um documento de antes\n%%EOF\n");
            env->dialogs.printTo = path;
            return path;
        }
        case Arquivo::Planilha:
            return QString();
        case Arquivo::CopiaDeSeguranca: {
            const QString path = env->file("copias/Verbalia.db");
            QDir().mkpath(QFileInfo(path).absolutePath());
            escreveArquivo(path, "uma cópia de ontem");
            return path;
        }
        }
        return QString();
    }

    // The login with a password. Unless the database chosen is the one it
    // used last, its path must be written: on a full disk the database is
    // then not reached and the login stays. The same database needs no
    // write, and the login goes on.
    void entra(const QString &senha, bool mesmoBanco)
    {
        Splash::setMainWindowFactory({});
        QPointer<frmLogin> w = new frmLogin;
        w->show();
        QTest::keyClicks(controle<QLineEdit>(w, "txtPassword"), senha);
        clica(w, "cmdOk");
        QCOMPARE(bool(Splash::current()), mesmoBanco);
        if (!mesmoBanco)
            QVERIFY(w && w->isVisible());
    }

    // What the user does to have the file written.
    void age(Arquivo caso, const QString &arquivo)
    {
        switch (caso) {
        case Arquivo::SenhaTrocada: {
            QPointer<frmUser> w = new frmUser;
            w->show();
            clica(w, "Option1");
            QTest::keyClicks(controle<QLineEdit>(w, "Text1"), "nova");
            clica(w, "Command1");
            QTest::keyClicks(controle<QLineEdit>(w, "Text4"), "nova");
            clica(w, "Command1");
            QVERIFY(w && w->isVisible());  // nothing was saved: the window stays
            return;
        }
        case Arquivo::SenhaProtegida:
            // The old password still lets the user in, with a word about it.
            entra("velha", true);
            return;
        case Arquivo::Configuracoes: {
            QPointer<frmConfigura> w = new frmConfigura;
            w->show();
            controle<QLineEdit>(w, "txtSec")->setText("Outra Pessoa");
            clica(w, "Command1");
            QVERIFY(w && w->isVisible());
            return;
        }
        case Arquivo::CaminhoDaEntrada:
            entra(QString(), false);
            return;
        case Arquivo::Contador: {
            QLineEdit alvo("antes");
            Novo_item(&alvo, gCaminhoContador());
            QCOMPARE(alvo.text(), QString("antes"));
            return;
        }
        case Arquivo::TextoExportado: {
            PaginaPrestacao pagina;
            pagina.show();
            QVERIFY(pagina.Abre({78326, QStringLiteral("Patrícia Gomes Ribeiro"), QStringLiteral("Cursos"),
                                 Money::fromReais(1500)}));
            env->dialogs.files << arquivo;
            clica(&pagina, "Command1_5");
            return;
        }
        case Arquivo::Transporte: {
            QPointer<frmTransporte> w = new frmTransporte;
            w->show();
            escreve(w, "mskprocesso", "0097826");
            QTRY_VERIFY(!controle<QTimer>(w, "Timer1")->isActive());
            controle<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
            clica(w, "Command7");
            QVERIFY(controle(w, "Command7")->isEnabled());  // may be tried again
            return;
        }
        case Arquivo::Demonstrativo:
            QVERIFY(!arPrestContas::Imprime_prestacao(env->dono(), 626));
            return;
        case Arquivo::Guia: {
            QPointer<frmCadastro> w = new frmCadastro(Gravacao::Altera, 626);
            QVERIFY(w->Carregado());
            w->show();
            clica(w, "cmdPrestacao");
            clica(w, "cmdEncerrar");
            // The closing is undone: the advance stays open, and so does the window.
            QCOMPARE(TestEnv::rows("SELECT FECHAMENTO, DEVOLUCAO, DATADEV FROM Adiantamento WHERE EMPENHO = 97826"),
                     QStringList{"|0|"});
            QVERIFY(w && w->isVisible());
            QCOMPARE(controle<QPushButton>(w, "cmdEncerrar")->text(), QString("Encerrar Empenho"));
            return;
        }
        case Arquivo::Planilha: {
            int planilha = 1;
            QVERIFY(!Exporta_Planilha(env->dono(),
                                      Modelo_Planilha(),
                                      {{QDate(2026, 11, 3), "NF 3110", "INSTITUTO", Money::fromReais(890)}},
                                      {"Patrícia Gomes Ribeiro", "Professora", 78326, QDate(2026, 10, 30),
                                       QDate(2026, 10, 31), Money::fromReais(1500), QDate(2026, 12, 12)},
                                      planilha, nullptr));
            QCOMPARE(planilha, 1);
            return;
        }
        case Arquivo::CopiaDeSeguranca: {
            QPointer<frmCopiaArquivo> w = new frmCopiaArquivo;
            w->show();
            env->dialogs.answers << Msg::Yes;  // over the earlier copy
            QCOMPARE(w->CopiarArquivo(gCaminhoBanco(), arquivo), qint64(0));
            return;
        }
        }
    }

private slots:
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true}); }
    void cleanup()
    {
        TestEnv::deleteWindows();
        env.reset();
    }

    void theOldBytesStayAndTheFailureIsTold_data()
    {
        // clang-format off
        QTest::addColumn<Arquivo>("caso");
        QTest::addColumn<QString>("sucesso");  // what must not be said
        QTest::newRow("Set.dat: a password changed") << Arquivo::SenhaTrocada << "";
        QTest::newRow("Set.dat: an old password protected at the login") << Arquivo::SenhaProtegida << "";
        QTest::newRow("Config.ini: the settings") << Arquivo::Configuracoes << "";
        QTest::newRow("Config.ini: the login's database") << Arquivo::CaminhoDaEntrada << "";
        QTest::newRow("Number.ini: a new year") << Arquivo::Contador << "";
        QTest::newRow("expense lines exported over a file") << Arquivo::TextoExportado << "Exportado com sucesso!!";
        QTest::newRow("Temp.txt of the transport sheets") << Arquivo::Transporte << "Exportado com sucesso!!";
        QTest::newRow("the statement printed to a PDF file") << Arquivo::Demonstrativo << "";
        QTest::newRow("the refund voucher of a closing") << Arquivo::Guia << "";
        QTest::newRow("the spreadsheet") << Arquivo::Planilha << "Dados exportados para o Excel com sucesso!";
        QTest::newRow("the backup copy over an earlier one") << Arquivo::CopiaDeSeguranca
                                                             << "Arquivo copiado com sucesso.";
        // clang-format on
    }
    void theOldBytesStayAndTheFailureIsTold()
    {
        QFETCH(Arquivo, caso);
        QFETCH(QString, sucesso);
        const QString arquivo = prepara(caso);
        const QByteArray antes = arquivo.isEmpty() ? QByteArray() : TestEnv::readBytes(arquivo);
        const QStringList temp = QDir(ProgramFolder::file("Temp")).entryList(QDir::Files | QDir::Hidden);
        env->dialogs.clear();
        QStringList escritos;
        WholeFile::setFault([&escritos](const QString &path) {
            escritos << path;
            return ENOSPC;
        });

        age(caso, arquivo);

        WholeFile::setFault({});
        QVERIFY2(!escritos.isEmpty(), "nothing was written");
        const QString nome = QDir::toNativeSeparators(escritos.first());
        if (!arquivo.isEmpty()) {
            QCOMPARE(escritos.first(), QFileInfo(arquivo).absoluteFilePath());
            QCOMPARE(TestEnv::readBytes(arquivo), antes);
            QVERIFY(WholeFile::leftovers(arquivo).isEmpty());
        }
        // Nothing new in the program's Temp (the spreadsheet made no file).
        QCOMPARE(QDir(ProgramFolder::file("Temp")).entryList(QDir::Files | QDir::Hidden), temp);

        const QStringList textos = env->dialogs.messageTexts();
        bool dito = false;
        for (const QString &t : textos)
            dito = dito || (t.contains(nome) && t.contains("disco cheio"));
        QVERIFY2(dito, qPrintable(textos.join("\n---\n")));
        for (const QString &t : textos) {
            QVERIFY2(sucesso.isEmpty() || !t.contains(sucesso), qPrintable(t));
            QVERIFY2(!t.contains("Empenho Encerrado!!!") || caso == Arquivo::Guia, qPrintable(t));
        }
        if (caso == Arquivo::Guia)
            QVERIFY2(textos.last().contains("o encerramento foi desfeito"), qPrintable(textos.last()));
        QCOMPARE(Err::number(), 0);
    }

    // The program's folder removed while the program runs: a file that
    // lies in it is not written, the user is told, and neither the folder
    // nor anything in it is made again.
    void aRemovedProgramFolderIsNotMadeAgain_data()
    {
        // clang-format off
        QTest::addColumn<Arquivo>("caso");
        QTest::addColumn<QString>("sucesso");  // what must not be said
        QTest::newRow("Set.dat: a password changed") << Arquivo::SenhaTrocada << "";
        QTest::newRow("Config.ini: the settings") << Arquivo::Configuracoes << "";
        QTest::newRow("Config.ini: the login's database") << Arquivo::CaminhoDaEntrada << "";
        QTest::newRow("Temp.txt of the transport sheets") << Arquivo::Transporte << "Exportado com sucesso!!";
        QTest::newRow("the spreadsheet") << Arquivo::Planilha << "Dados exportados para o Excel com sucesso!";
        // clang-format on
    }
    void aRemovedProgramFolderIsNotMadeAgain()
    {
        QFETCH(Arquivo, caso);
        QFETCH(QString, sucesso);
        const QString arquivo = prepara(caso);
        env->dialogs.clear();
        QVERIFY(QDir(ProgramFolder::path()).removeRecursively());

        age(caso, arquivo);

        QVERIFY(!QFileInfo::exists(ProgramFolder::path()));
        const QStringList textos = env->dialogs.messageTexts();
        QVERIFY2(!textos.isEmpty(), "nothing was told");
        for (const QString &t : textos)
            QVERIFY2(sucesso.isEmpty() || !t.contains(sucesso), qPrintable(t));
        Err::clear();
    }
};

QTEST_MAIN(TstDiscoCheio)
#include "tst_discocheio.moc"
