#include "advances/accounting/frmImportar.h"
#include "core/platform/desktop/WindowPlacement.h"
#include "core/platform/lists/ListView.h"
#include "core/routines/ProgramFolder.h"
#include "support/Controles.h"
#include "support/Faults.h"
#include "support/PdfTools.h"
#include "support/TesteDeJanela.h"
#include "trips/frmItensTransp.h"
#include "trips/frmTransporte.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// The transport-sheet window over the demo rows. The advance 00978/26
// (João Batista Rocha, Combustível; withdrawn 16/11/2026, deadline
// 16/12/2026) has the sheets 0001 to 0003, numbered 01 to 03: sheet 0001
// with the line 0001 (18/11/2026, NF 11802, AUTO POSTO TREVO LTDA,
// 380,40), sheet 0002 with the line 0002 (27/11/2026, NF 11955, POSTO SAO
// CRISTOVAO, 355,10), sheet 0003 (04/12/2026, Barbacena) without lines.
// Its accounting holds the lines 0032 and 0033, the same fuel.
// 00783/26 has no sheet. The empenho frame and its picker are tried in
// tst_quadroempenho, in this window and in the trip log.

namespace {

const QString Inicio = QStringLiteral("Você chegou no inicio do arquivo");
const QString Fim = QStringLiteral("Você chegou ao fim do arquivo");

// Which controls are enabled: the toolbar's Cancel, Excluir, Incluir,
// Gravar, Alterar, Imprimir | "<<", ">>" | the empenho, the lines' buttons,
// the sheet's fields.
QString estado(QWidget *w)
{
    QString s;
    for (int i = 1; i <= 6; ++i)
        s += controle(w, QStringLiteral("Command1_%1").arg(i))->isEnabled() ? u'1' : u'0';
    s += u'|';
    for (int i = 0; i < 2; ++i)
        s += controle(w, QStringLiteral("Command6_%1").arg(i))->isEnabled() ? u'1' : u'0';
    s += u'|';
    for (const char *nome : {"Frame1", "Frame2", "Frame3"})
        s += controle(w, QString::fromLatin1(nome))->isEnabled() ? u'1' : u'0';
    return s;
}

const QString Navegando = QStringLiteral("011011|11|110");
const QString Editando = QStringLiteral("100100|00|001");

QStringList linhasDaContabilidade(qint64 empenho)
{
    return TestEnv::rows("SELECT DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM FROM PrestContas WHERE PROCESSO = ? "
                         "ORDER BY SEQ",
                         {empenho});
}

QStringList itens(qint64 planilha)
{
    return TestEnv::rows("SELECT DATADOC, RAZAO, DOCUMENTO, VALOR FROM ItensTransp WHERE IDENT_TRANSP = ? "
                         "ORDER BY IDENTIFICA",
                         {planilha});
}

}  // namespace

class TstFrmTransporte : public QObject, TesteDeJanela<frmTransporte>
{
    Q_OBJECT
    QStringList modais;
    // What the line editor does when it opens: its boxes as they open, then
    // type this line (date, document, amount, supplier) and press "OK"
    // (empty: press "Cancelar").
    QStringList linhaDigitada;
    QStringList linhaMostrada;

    ListView *linhas() { return c<ListView>("ListView1"); }
    ListView *agrupadas() { return c<ListView>("ListView2"); }
    QTabWidget *abas() { return c<QTabWidget>("SSTab1"); }

    // Types the empenho and waits for the sheets that follow it.
    void empenho(const QString &digitos)
    {
        escreve(w, "mskprocesso", digitos);
        QTRY_VERIFY(!c<QTimer>("Timer1")->isActive());
    }

    QStringList avisos()
    {
        const QStringList out = env->dialogs.messageTexts();
        env->dialogs.clear();
        return out;
    }

    // The sheet's fields as shown.
    QString campos()
    {
        QStringList v;
        for (const char *nome : {"mskitem", "txtdata", "txtcidade", "txtdestino", "txtveiculo", "txtplaca", "txtsaida",
                                 "txtchegada", "txtmotorista", "txtacompanhantes", "txtobs", "txtmotivo"})
            v << texto(w, QString::fromLatin1(nome));
        return v.join(u'|');
    }

    // A valid new sheet in the fields.
    void preenche()
    {
        escreve(w, "txtdata", "10/12/2026");
        escreve(w, "txtcidade", " Juiz de Fora ");
        escreve(w, "txtdestino", "Oficina de retífica");
        escreve(w, "txtveiculo", "Caminhão basculante MB 1718");
        escreve(w, "txtplaca", "HMT-2J47");
        escreve(w, "txtmotorista", "Sebastião Moreira Dias");
        escreve(w, "txtsaida", "45795");
        escreve(w, "txtchegada", "46155");
        escreve(w, "txtmotivo", "Retífica do motor.");
        escreve(w, "txtacompanhantes", "");
        escreve(w, "txtobs", "");
    }

private slots:
    void init()
    {
        prepara({.seed = true});
        modais.clear();
        linhaDigitada.clear();
        linhaMostrada.clear();
        env->dialogs.onModal = [this](QDialog *d) {
            modais << d->objectName();
            if (d->objectName() != QLatin1String("frmItensTransp"))
                return 0;  // the deletion progress
            for (const char *nome : {"txtdatanota", "txtordem", "txtvalor", "txtrazao"})
                linhaMostrada << texto(d, QString::fromLatin1(nome));
            if (linhaDigitada.isEmpty()) {
                clica(d, "Command2");
                return int(QDialog::Rejected);
            }
            auto *data = controle<QLineEdit>(d, "txtdatanota");
            data->clear();
            QTest::keyClicks(data, linhaDigitada.value(0));
            controle<QLineEdit>(d, "txtordem")->setText(linhaDigitada.value(1));
            controle<QLineEdit>(d, "txtvalor")->setText(linhaDigitada.value(2));
            controle<QLineEdit>(d, "txtrazao")->setText(linhaDigitada.value(3));
            clica(d, "Command1");
            if (d->result() != QDialog::Accepted)
                clica(d, "Command2");  // refused: the user gives up
            return d->result();
        };
    }
    void cleanup() { encerra(); }

    // The window fits the office's screen of 768 lines, its frame included,
    // and every field of the sheet is as tall as it needs, beside or under
    // its caption and clear of it.
    void fitsTheScreenWithoutOverlap()
    {
        abre();
        QTRY_VERIFY(w->frameGeometry().height() > w->height());  // framed
        QVERIFY(availableArea(w).contains(w->frameGeometry()));
        const auto lugar = [this](QWidget *x) { return QRect(x->mapTo(w, QPoint()), x->size()); };
        QList<QLabel *> rotulos;
        for (QLabel *rotulo : c("Frame3")->findChildren<QLabel *>()) {
            if (rotulo->buddy())
                rotulos << rotulo;
        }
        QCOMPARE(rotulos.size(), 12);
        for (QLabel *rotulo : std::as_const(rotulos)) {
            QWidget *campo = rotulo->buddy();
            const QByteArray nome = campo->objectName().toLatin1();
            // A box of several lines has the height of its lines; a line, its own.
            const int precisa = campo->minimumHeight() > 0 ? campo->minimumHeight() : campo->minimumSizeHint().height();
            QVERIFY2(campo->height() >= precisa, nome);
            QVERIFY2(rotulo->height() >= rotulo->sizeHint().height(), nome);
            for (QLabel *outro : std::as_const(rotulos)) {
                QVERIFY2(!lugar(rotulo).intersects(lugar(outro->buddy())), nome + " / " + outro->buddy()->objectName().toLatin1());
                if (outro != rotulo)
                    QVERIFY2(!lugar(campo).intersects(lugar(outro->buddy())), nome + " / " + outro->buddy()->objectName().toLatin1());
            }
        }
    }

    void opensWithoutAnAdvance()
    {
        abre();
        QCOMPARE(w->windowTitle(), "Planilha de Transporte");
        QCOMPARE(estado(w), "011011|11|100");
        QCOMPARE(c<QLabel>("lblplanilha")->text(), "00");
        QCOMPARE(c<QLabel>("Label3")->text(), "--");
        QVERIFY(!c("mskitem")->isEnabled());
        QVERIFY(c("pbr")->isHidden());
        QCOMPARE(abas()->tabText(0), "Dados da Planilha");
        QCOMPARE(abas()->tabText(1), "Agrupamento das Despesas");
        QCOMPARE(c<QGroupBox>("Frame4")->title(), "Navegar Planilhas");
        QCOMPARE(c<QAbstractButton>("Command1_3")->text(), "Incluir");
        QCOMPARE(c<QAbstractButton>("Command1_4")->toolTip(), "Grava a planilha");
        QCOMPARE(linhas()->headerItem().text(3), "DOCUMENTOS FISCAIS");
        QCOMPARE(agrupadas()->headerItem().text(3), "DOC. FISCAIS");

        // Nothing to step, alter or delete.
        clica(w, "Command6_0");
        clica(w, "Command1_5");
        QCOMPARE(estado(w), "011011|11|100");
        clica(w, "Command1_2");
        QCOMPARE(avisos(), QStringList{"Informe um registro !!!"});
    }

    // Newest first; each end is told and keeps the sheet; every sheet shows
    // its lines and their total.
    void stepsThroughTheSheetsNewestFirst()
    {
        abre();
        empenho("0097826");
        QCOMPARE(estado(w), Navegando);
        QCOMPARE(campos(), "0003|04/12/2026|Barbacena|Concessionária Mercedes-Benz - oficina|"
                           "Caminhão basculante MB 1718|HMT-2J47|45603|45795|Sebastião Moreira Dias|||"
                           "Revisão dos 45.000 km do caminhão basculante na concessionária.");
        QCOMPARE(c<QLabel>("lblplanilha")->text(), "03");
        QCOMPARE(c<QLabel>("lblsoma")->text(), "192");
        QCOMPARE(linhas()->count(), 0);
        QCOMPARE(c<QLabel>("lbllanca_1")->text(), "0,00");

        clica(w, "Command6_0");  // "<<" on the newest
        QCOMPARE(avisos(), QStringList{Inicio});
        QCOMPARE(texto(w, "mskitem"), "0003");

        clica(w, "Command6_1");  // ">>"
        QCOMPARE(texto(w, "mskitem"), "0002");
        QCOMPARE(c<QLabel>("lblplanilha")->text(), "02");
        QCOMPARE(texto(w, "txtdata"), "27/11/2026");
        QCOMPARE(linhas()->columnTexts(0), QStringList{"0002"});
        QCOMPARE(linhas()->columnTexts(2), QStringList{"POSTO SAO CRISTOVAO"});
        QCOMPARE(c<QLabel>("lbllanca_1")->text(), "355,10");
        clica(w, "Command6_1");
        QCOMPARE(texto(w, "mskitem"), "0001");
        QCOMPARE(c<QLabel>("lbllanca_1")->text(), "380,40");
        clica(w, "Command6_1");
        QCOMPARE(avisos(), QStringList{Fim});
        QCOMPARE(texto(w, "mskitem"), "0001");
        clica(w, "Command6_0");
        QCOMPARE(texto(w, "mskitem"), "0002");
        QVERIFY(avisos().isEmpty());

        // Another advance: its sheets (none), the number kept until a new one.
        empenho("0078326");
        QCOMPARE(texto(w, "mskitem"), "");
        QCOMPARE(linhas()->count(), 0);
        clica(w, "Command6_1");
        QCOMPARE(avisos(), QStringList{Fim});
        QCOMPARE(texto(w, "mskitem"), "");
    }

    // A new sheet gets the next number of its advance; a declined save
    // stays as typed; after a save the next step starts from the newest.
    void aNewSheetIsNumberedWithinItsAdvance()
    {
        abre();
        empenho("0097826");
        clica(w, "Command1_3");  // Incluir
        QCOMPARE(estado(w), Editando);
        QCOMPARE(c<QLabel>("lblplanilha")->text(), "04");
        QCOMPARE(texto(w, "mskitem"), "");
        QCOMPARE(texto(w, "txtdata"), "12/12/2026");
        QCOMPARE(texto(w, "txtsaida"), "0");
        QCOMPARE(texto(w, "txtchegada"), "0");
        QCOMPARE(QApplication::focusWidget(), c("txtdata"));
        preenche();

        env->dialogs.answers << Msg::No;
        clica(w, "Command1_4");  // Gravar, declined
        QCOMPARE(estado(w), Editando);
        QCOMPARE(texto(w, "txtcidade"), " Juiz de Fora ");
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM IdentificaTransp").toInt(), 3);

        env->dialogs.clear();
        clica(w, "Command1_4");
        QCOMPARE(avisos(), (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(estado(w), Navegando);
        QCOMPARE(texto(w, "mskitem"), "4");
        QCOMPARE(TestEnv::rows("SELECT PLANILHA, PROCESSO, DATA, DESTINO, HSAIDA, HCHEGADA, MOTIVO FROM IdentificaTransp "
                               "WHERE ITEM = 4"),
                 QStringList{"4|97826|2026-12-10|Juiz de Fora|45795|46155|Retífica do motor."});

        clica(w, "Command6_0");  // read again: the newest, and its end
        QCOMPARE(avisos(), QStringList{Inicio});
        QCOMPARE(texto(w, "mskitem"), "0004");
        clica(w, "Command6_1");
        QCOMPARE(texto(w, "mskitem"), "0003");

        // Cancel gives up a new sheet: the newest is shown again.
        clica(w, "Command1_3");
        QCOMPARE(c<QLabel>("lblplanilha")->text(), "05");
        clica(w, "Command1_1");
        QCOMPARE(estado(w), Navegando);
        QCOMPARE(texto(w, "mskitem"), "0004");
        QCOMPARE(c<QLabel>("lblplanilha")->text(), "04");

        // The first sheet of an advance without sheets is number 01.
        empenho("0078326");
        clica(w, "Command1_3");
        QCOMPARE(c<QLabel>("lblplanilha")->text(), "01");
        preenche();
        clica(w, "Command1_4");
        QCOMPARE(TestEnv::scalar("SELECT PLANILHA FROM IdentificaTransp WHERE PROCESSO = 78326").toInt(), 1);
    }

    void theSaveChecksTheFields_data()
    {
        // clang-format off
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("depois");  // the box's text after the warning
        const QString numeros = "Campo não aceita letras, só números!!! Por favor descreva na observação\n"
                                "caso não tenha dados em números a lançar neste campo.";
        QTest::newRow("departure with a letter") << "txtsaida" << "12a" << numeros << "0";
        QTest::newRow("arrival negative") << "txtchegada" << "-5" << numeros << "0";
        QTest::newRow("departure emptied") << "txtsaida" << "" << numeros << "0";
        QTest::newRow("no reason") << "txtmotivo" << "  "
                                   << "Motivo do Deslocamento - Campo obrigatório!!! Por favor descreva na observação\n"
                                      "caso não tenha dados em números a lançar neste campo."
                                   << "  ";
        QTest::newRow("a date that is none") << "txtdata" << "31/02/2026" << "Data inválida!!" << "31/02/2026";
        // clang-format on
    }
    void theSaveChecksTheFields()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, valor);
        QFETCH(QString, aviso);
        QFETCH(QString, depois);
        abre();
        empenho("0097826");
        clica(w, "Command1_3");
        preenche();
        if (auto *l = w->findChild<QLineEdit *>(caixa))
            l->setText(valor);
        else
            escreve(w, caixa, valor);
        env->dialogs.clear();
        clica(w, "Command1_4");
        const ScriptedDialogs::Shown m = env->dialogs.lastMessage();
        QCOMPARE(m.text, aviso);
        QCOMPARE(m.flags, Msg::Exclamation);
        QCOMPARE(m.title, "Aviso");
        QCOMPARE(texto(w, caixa), depois);
        QCOMPARE(estado(w), Editando);
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM IdentificaTransp").toInt(), 3);
    }

    // The distance driven follows both readings; leaving the arrival with
    // both at zero asks for the distance in the remarks.
    void theOdometerReadingsAndTheirDifference()
    {
        abre();
        empenho("0097826");
        clica(w, "Command1_5");  // Alterar
        QCOMPARE(estado(w), Editando);
        escreve(w, "txtsaida", "1500");
        escreve(w, "txtchegada", "1620");
        QCOMPARE(c<QLabel>("lblsoma")->text(), "120");
        escreve(w, "txtsaida", "1600");
        QCOMPARE(c<QLabel>("lblsoma")->text(), "20");
        escreve(w, "txtsaida", "x");
        QCOMPARE(c<QLabel>("lblsoma")->text(), "");

        escreve(w, "txtsaida", "0");
        env->dialogs.clear();
        escreve(w, "txtchegada", "");  // an emptied reading reads 0
        QCOMPARE(texto(w, "txtchegada"), "0");
        QCOMPARE(c<QLabel>("lblsoma")->text(), "0");
        QVERIFY(c("txtchegada")->hasFocus());
        c("txtmotivo")->setFocus(Qt::TabFocusReason);
        const ScriptedDialogs::Shown m = env->dialogs.lastMessage();
        QCOMPARE(m.text, "Especificar no campo observação a distância em quilometros percorrido.");
        QCOMPARE(m.flags, Msg::OKOnly);
        QCOMPARE(avisos().size(), 1);
        escreve(w, "txtchegada", "10");
        c("txtmotivo")->setFocus(Qt::TabFocusReason);
        QVERIFY(avisos().isEmpty());
    }

    // An alteration keeps the sheet's number; the delete question shows the
    // key as the lists show it, and whatever the answer the newest sheet is
    // shown. Deleting a sheet leaves its lines.
    void alterAndDelete()
    {
        abre();
        empenho("0097826");
        clica(w, "Command6_1");  // sheet 0002
        clica(w, "Command1_5");
        escreve(w, "txtmotorista", "  Pedro Lopes ");
        env->dialogs.answers << Msg::No;
        clica(w, "Command1_4");
        QCOMPARE(estado(w), Editando);
        clica(w, "Command1_4");
        QCOMPARE(estado(w), Navegando);
        QCOMPARE(TestEnv::rows("SELECT PLANILHA, MOTORISTA FROM IdentificaTransp WHERE ITEM = 2"),
                 QStringList{"2|Pedro Lopes"});

        clica(w, "Command6_0");  // read again: the newest
        QCOMPARE(texto(w, "mskitem"), "0003");
        clica(w, "Command6_1");
        env->dialogs.clear();
        env->dialogs.answers << Msg::No;
        clica(w, "Command1_2");  // Excluir, declined
        QCOMPARE(env->dialogs.lastMessage().text, "Confirma exclusão deste item? - 0000/02");
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::YesNo | Msg::Question);
        QCOMPARE(texto(w, "mskitem"), "0003");
        QCOMPARE(estado(w), Navegando);
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM IdentificaTransp").toInt(), 3);

        clica(w, "Command6_1");
        clica(w, "Command1_2");  // Yes
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM IdentificaTransp WHERE ITEM = 2").toInt(), 0);
        QCOMPARE(itens(2).size(), 1);
        QCOMPARE(texto(w, "mskitem"), "0003");
        clica(w, "Command6_1");
        QCOMPARE(texto(w, "mskitem"), "0001");
    }

    // The sheet's lines in their own editor: stored as lines of the sheet
    // with the checks of every expense line, altered, deleted, at most 20.
    void theLinesOfTheSheet()
    {
        abre();
        empenho("0097826");  // sheet 0003, no lines
        linhaDigitada = {"04/12/2026", "NF 5521", "1.250,30", "Concessionária São José"};
        clica(w, "Command2");
        QCOMPARE(modais, QStringList{"frmItensTransp"});
        QCOMPARE(linhaMostrada, (QStringList{"", "", "", ""}));
        QCOMPARE(itens(3), QStringList{"2026-12-04|CONCESSIONARIA SAO JOSE|NF 5521|12503000"});
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM PrestContas WHERE PROCESSO = 97826").toInt(), 2);
        QCOMPARE(linhas()->columnTexts(2), QStringList{"CONCESSIONARIA SAO JOSE"});
        QCOMPARE(c<QLabel>("lbllanca_1")->text(), "1.250,30");

        // A document dated after the advance's deadline is refused: nothing
        // stored (the user then gives up).
        linhaDigitada = {"17/12/2026", "NF 2", "10,00", "POSTO"};
        env->dialogs.clear();
        clica(w, "Command2");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"A data da nota é maior que a do fechamento !!"});
        QCOMPARE(itens(3).size(), 1);

        // Altered: the editor opens with the line as stored.
        clicaLinha(linhas(), 0);
        linhaDigitada = {"05/12/2026", "NF 5521", "1.200,00", "CONCESSIONARIA SAO JOSE"};
        env->dialogs.answers << Msg::Yes;
        linhaMostrada.clear();
        clica(w, "Command3");
        QCOMPARE(linhaMostrada, (QStringList{"04/12/2026", "NF 5521", "1.250,30", "CONCESSIONARIA SAO JOSE"}));
        QCOMPARE(itens(3), QStringList{"2026-12-05|CONCESSIONARIA SAO JOSE|NF 5521|12000000"});
        QCOMPARE(c<QLabel>("lbllanca_1")->text(), "1.200,00");

        // Deleted after the question.
        clicaLinha(linhas(), 0);
        env->dialogs.clear();
        env->dialogs.answers << Msg::No;
        clica(w, "Command4");
        QCOMPARE(itens(3).size(), 1);
        QCOMPARE(env->dialogs.lastMessage().text, "Confirma exclusão do item? - 0003");
        clicaLinha(linhas(), 0);
        clica(w, "Command4");
        QVERIFY(itens(3).isEmpty());
        QCOMPARE(linhas()->count(), 0);
        QCOMPARE(c<QLabel>("lbllanca_1")->text(), "0,00");

        // 20 lines: no 21st.
        for (int i = 0; i < 20; ++i)
            TestEnv::exec("INSERT INTO ItensTransp (IDENT_TRANSP, DATADOC, RAZAO, DOCUMENTO, VALOR) "
                          "VALUES (3, '2026-12-04', 'POSTO', 'NF', 10000)");
        clica(w, "Command6_0");  // the sheet shown again, with its lines
        QCOMPARE(linhas()->count(), 20);
        modais.clear();
        env->dialogs.clear();
        clica(w, "Command2");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Por favor inicie uma nova Planilha!!!"});
        QVERIFY(modais.isEmpty());
    }

    void theEditorsChecks_data()
    {
        // clang-format off
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("razao");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("foco");
        QTest::newRow("no supplier") << "20/11/2026" << "10,00" << "" << "Informe a razão social !!" << "txtrazao";
        QTest::newRow("no amount") << "20/11/2026" << "" << "POSTO" << "Informe um valor !!" << "txtvalor";
        QTest::newRow("negative amount") << "20/11/2026" << "-5,00" << "POSTO"
                                         << "Informe um valor maior que zero e até 9.999.999,99 !!" << "txtvalor";
        QTest::newRow("no date") << "" << "10,00" << "POSTO" << "Data inválida!!" << "txtdatanota";
        QTest::newRow("before the withdrawal") << "15/11/2026" << "10,00" << "POSTO"
                                               << "A data da nota é menor que a da retirada !!" << "txtdatanota";
        QTest::newRow("withdrawal day") << "16/11/2026" << "10,00" << "POSTO" << "" << "";
        QTest::newRow("deadline day") << "16/12/2026" << "10,00" << "POSTO" << "" << "";
        // clang-format on
    }
    void theEditorsChecks()
    {
        QFETCH(QString, data);
        QFETCH(QString, valor);
        QFETCH(QString, razao);
        QFETCH(QString, aviso);
        QFETCH(QString, foco);
        QPointer<frmItensTransp> d = new frmItensTransp(Gravacao::Inclui, 0, {3, {QDate(2026, 11, 16), QDate(2026, 12, 16)}});
        d->show();
        QApplication::setActiveWindow(d);
        QCOMPARE(d->windowTitle(), "Despesas da Planilha");
        QVERIFY(controle<QCheckBox>(d, "Check2")->isChecked());
        auto *caixa = controle<QLineEdit>(d, "txtdatanota");
        QTest::keyClicks(caixa, data);
        controle<QLineEdit>(d, "txtordem")->setText("NF 1");
        controle<QLineEdit>(d, "txtvalor")->setText(valor);
        controle<QLineEdit>(d, "txtrazao")->setText(razao);
        clica(d, "Command1");
        if (aviso.isEmpty()) {
            QCOMPARE(env->dialogs.messageTexts(), QStringList{"Registro Salvo!"});
            QCOMPARE(itens(3).size(), 1);
            QVERIFY(!d->isVisible());
        } else {
            QCOMPARE(env->dialogs.messageTexts(), QStringList{aviso});
            QVERIFY(itens(3).isEmpty());
            QVERIFY(d->isVisible());
            QCOMPARE(QApplication::focusWidget(), controle(d, foco));
        }
        delete d;
    }

    void theGroupingNeedsAnEmpenho()
    {
        abre();
        abas()->setCurrentIndex(1);
        QCOMPARE(avisos(), QStringList{"Selecione o empenho antes de prosseguir !!"});
        QCOMPARE(abas()->currentIndex(), 0);
    }

    // Temp.txt holds the lines of every sheet in the list's order, byte for
    // byte in the expense-line format (its folder made when missing), and
    // the import window reads it back.
    void theTransferFileIsReadBackByTheImport()
    {
        QVERIFY(QDir(ProgramFolder::file("Temp")).removeRecursively());
        TestEnv::exec("INSERT INTO ItensTransp (IDENT_TRANSP, DATADOC, RAZAO, DOCUMENTO, VALOR) "
                      "VALUES (1, '2026-11-20', 'PADARIA SÃO JOÃO', 'CF 12', 1234500)");
        abre();
        empenho("0097826");
        abas()->setCurrentIndex(1);
        QCOMPARE(agrupadas()->columnTexts(0), (QStringList{"0001", "0003", "0002"}));
        QCOMPARE(c<QLabel>("Label2")->text(), "Total das Despesas: R$ 858,95");
        QVERIFY(c("Command7")->isEnabled() && c("cmdEnviar_dados")->isEnabled());

        clica(w, "Command7");
        QCOMPARE(avisos(), QStringList{"Exportado com sucesso!!"});
        const QString temp = QDir(ProgramFolder::file("Temp")).filePath("Temp.txt");
        QCOMPARE(TestEnv::readBytes(temp),
                 QByteArray("0001;00978/26;18/11/2026;NF 11802;AUTO POSTO TREVO LTDA;380,40\r\n"
                            "0003;00978/26;20/11/2026;CF 12;PADARIA S\xC3O JO\xC3O;123,45\r\n"
                            "0002;00978/26;27/11/2026;NF 11955;POSTO SAO CRISTOVAO;355,10\r\n"));
        QVERIFY(!c("Command7")->isEnabled());
        QVERIFY(c("pbr")->isHidden());

        // A second export replaces the file.
        TestEnv::exec("DELETE FROM ItensTransp WHERE IDENTIFICA = 3");
        abas()->setCurrentIndex(0);
        abas()->setCurrentIndex(1);
        clica(w, "Command7");
        QCOMPARE(TestEnv::readBytes(temp).count('\n'), 2);

        auto *importa = new frmImportar;
        importa->show();
        controle<QCheckBox>(importa, "Check1")->click();
        clica(importa, "Command1");
        const ListView *lidas = controle<ListView>(importa, "ListView1");
        QCOMPARE(lidas->columnTexts(0), (QStringList{"0001", "0002"}));
        QCOMPARE(lidas->columnTexts(1), (QStringList{"00978/26", "00978/26"}));
        QCOMPARE(lidas->columnTexts(4), (QStringList{"AUTO POSTO TREVO LTDA", "POSTO SAO CRISTOVAO"}));
        QCOMPARE(controle<QLabel>(importa, "lblvalor")->text(), "735,50");
        env->dialogs.answers << Msg::Yes;
        clica(importa, "cmdGravar");
        QCOMPARE(linhasDaContabilidade(97826), (QStringList{"2026-11-18|NF 11802|AUTO POSTO TREVO LTDA|3804000|0", "2026-11-27|NF 11955|POSTO SAO CRISTOVAO|3551000|0"}));
    }

    // A file that cannot be written is told; the window is as before, and
    // an earlier file keeps its bytes.
    void aFailedExportRestoresTheWindow()
    {
        const QString temp = QDir(ProgramFolder::file("Temp")).filePath("Temp.txt");
        QVERIFY(QDir().mkpath(temp));  // a folder where the file goes
        abre();
        empenho("0097826");
        abas()->setCurrentIndex(1);
        clica(w, "Command7");
        const ScriptedDialogs::Shown m = env->dialogs.lastMessage();
        QVERIFY2(m.text.startsWith("Erro ao exportar registro! "), qPrintable(m.text));
        QCOMPARE(m.title, "Erro n.º 75");
        QCOMPARE(m.flags, Msg::Critical);
        QVERIFY(c("Command7")->isEnabled());
        QVERIFY(c("pbr")->isHidden());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(agrupadas()->count(), 2);
    }

    // The posting replaces the advance's lines after the question: "Não"
    // changes nothing, "Sim" leaves only the sheets' lines, of no trip.
    void thePostingAsksAndReplaces()
    {
        TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM) "
                      "VALUES (97826, '2026-12-01', 'RPA 1', 'A MAO', 10000, 0)");
        TestEnv::exec("INSERT INTO ItensTransp (IDENT_TRANSP, DATADOC, RAZAO, DOCUMENTO, VALOR) "
                      "VALUES (3, '2026-12-04', 'Concessionária', 'NF 5521', 12503000)");
        const QStringList antes = linhasDaContabilidade(97826);
        abre();
        empenho("0097826");
        abas()->setCurrentIndex(1);
        env->dialogs.clear();
        env->dialogs.answers << Msg::No;
        clica(w, "cmdEnviar_dados");
        const ScriptedDialogs::Shown pergunta = env->dialogs.lastMessage();
        QCOMPARE(pergunta.text, "Já existe Registros Gravados com este Empenho. Deseja apagar os dados já exitentes e "
                                "atualizar com estes?");
        QCOMPARE(pergunta.title, "Abortar Processo");
        QCOMPARE(pergunta.flags, Msg::YesNo | Msg::Question);
        QCOMPARE(linhasDaContabilidade(97826), antes);
        QCOMPARE(agrupadas()->count(), 3);

        env->dialogs.clear();
        env->dialogs.answers << Msg::Yes;
        clica(w, "cmdEnviar_dados");
        QCOMPARE(linhasDaContabilidade(97826), (QStringList{"2026-11-18|NF 11802|AUTO POSTO TREVO LTDA|3804000|0", "2026-11-27|NF 11955|POSTO SAO CRISTOVAO|3551000|0", "2026-12-04|NF 5521|Concessionária|12503000|0"}));
        QCOMPARE(env->dialogs.messageTexts().last(), "Dados exportados com sucesso!!!");
        QCOMPARE(env->dialogs.lastMessage().title, "Gravar Registro");
        QCOMPARE(agrupadas()->count(), 0);
        QVERIFY(!c("Command7")->isEnabled() && !c("cmdEnviar_dados")->isEnabled());
        QVERIFY(c("pbr")->isHidden());

        // An advance without lines is not asked.
        TestEnv::exec("DELETE FROM PrestContas WHERE PROCESSO = 97826");
        abas()->setCurrentIndex(0);
        abas()->setCurrentIndex(1);
        env->dialogs.clear();
        clica(w, "cmdEnviar_dados");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Dados exportados com sucesso!!!"});
        QCOMPARE(linhasDaContabilidade(97826).size(), 3);
    }

    // A line refused on the way: no line is stored and none deleted; the
    // window is as before.
    void aPostingThatFailsMidwayChangesNothing()
    {
        const QStringList antes = linhasDaContabilidade(97826);
        TestEnv::exec("INSERT INTO ItensTransp (IDENT_TRANSP, DATADOC, RAZAO, DOCUMENTO, VALOR) "
                      "VALUES (3, '2026-12-04', 'OFICINA', 'NF 5521', 10000)");
        TestEnv::exec("CREATE TEMP TRIGGER recusa BEFORE INSERT ON PrestContas WHEN NEW.ORDEM = 'NF 11955' "
                      "BEGIN SELECT RAISE(ABORT, 'recusada'); END");
        abre();
        empenho("0097826");
        abas()->setCurrentIndex(1);
        env->dialogs.clear();
        env->dialogs.answers << Msg::Yes;
        clica(w, "cmdEnviar_dados");
        QCOMPARE(linhasDaContabilidade(97826), antes);
        const QStringList textos = env->dialogs.messageTexts();
        QCOMPARE(textos.size(), 3);
        QVERIFY(textos[1].startsWith("Erro n°: ") && textos[1].contains("recusada"));
        QCOMPARE(textos[2], "Nenhuma linha foi gravada: o empenho 00978/26 continua com as linhas que tinha.");
        QCOMPARE(agrupadas()->count(), 3);
        QVERIFY(c("Command7")->isEnabled() && c("cmdEnviar_dados")->isEnabled());
        QVERIFY(c("pbr")->isHidden());
        QVERIFY(!QApplication::overrideCursor());
    }

    // A sheet's line stored below zero (before amounts had to be above
    // zero) is not posted as an expense line: the posting names it before
    // asking anything, and the accounting keeps its lines.
    void aLineBelowZeroIsNotPosted_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("valor");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("negative") << qint64(-50000) << "-5,00";
        QTest::newRow("zero") << qint64(0) << "0,00";
        QTest::newRow("rounding to zero") << qint64(49) << "0,00";
        // clang-format on
    }
    void aLineBelowZeroIsNotPosted()
    {
        QFETCH(qint64, valor);
        QFETCH(QString, mostrado);
        TestEnv::exec("INSERT INTO ItensTransp (IDENTIFICA, IDENT_TRANSP, DATADOC, RAZAO, DOCUMENTO, VALOR) "
                      "VALUES (9, 3, '2026-12-04', 'OFICINA', 'NF 5521', ?)",
                      {valor});
        const QStringList antes = linhasDaContabilidade(97826);
        abre();
        empenho("0097826");
        abas()->setCurrentIndex(1);
        QCOMPARE(agrupadas()->count(), 3);
        env->dialogs.clear();
        clica(w, "cmdEnviar_dados");
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{QStringLiteral("Nada foi gravado: a despesa 0009 (OFICINA) tem o valor %1, e cada despesa "
                                            "deve ter um valor maior que zero e até 9.999.999,99. Corrija-a e envie "
                                            "de novo.")
                                 .arg(mostrado)});
        QCOMPARE(env->dialogs.lastMessage().title, "Aviso");
        QCOMPARE(linhasDaContabilidade(97826), antes);
        QCOMPARE(agrupadas()->count(), 3);
        QVERIFY(c("cmdEnviar_dados")->isEnabled());
    }

    // "Imprimir" prints the sheet shown through the print dialog.
    void printsTheSheetShown()
    {
        abre();
        empenho("0097826");
        clica(w, "Command6_1");  // sheet 0002
        clica(w, "Command1_6");
        QCOMPARE(env->dialogs.printed.size(), 1);
        const QString t = PdfTools::text(env->dialogs.printed.first()).simplified();
        for (const QString &e : {QStringLiteral("PLANILHA DIÁRIA DOS TRANSPORTES"), QStringLiteral("27/11/2026"),
                                 QStringLiteral("Estrada do Pinhal e ponte do Ribeirão Claro"),
                                 QStringLiteral("27/11/2026 POSTO SAO CRISTOVAO NF 11955 355,10"),
                                 QStringLiteral("TOTAL 355,10")})
            QVERIFY2(t.contains(e), qPrintable(e));
    }
};

QTEST_MAIN(TstFrmTransporte)
#include "tst_frmtransporte.moc"
