/*
 * Drives the frmViagem trip window through its widgets, found by object name, against a seeded
 * database, and checks what each action shows, asks and writes. Before each test, init reseeds the
 * data, clears the records and installs a modal hook that fills or cancels the expense-line editor
 * from linhaDigitada; cleanup closes the window. Each test types an empenho and waits for its
 * timer before reading the trip list. It then switches tabs, presses buttons and compares labels,
 * scripted message texts and rows read back with SQL.
 */
#include "advances/main/frmOficce.h"
#include "core/platform/lists/ListView.h"
#include "support/Controles.h"
#include "support/PdfTools.h"
#include "support/TesteDeJanela.h"
#include "trips/frmViagem.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// The trip log over the demo rows. The advance 00951/26 (Luiz Fernando
// Almeida, Viagens; withdrawn 09/12/2026, deadline 14/12/2026) has trips
// 0001 (Belo Horizonte; lines 0027-0029, 616,00) and 0002 (Juiz de Fora);
// 00783/26 (Mariana Costa Rezende, Cursos) has trip 0003 without lines.
// The empenho frame and its picker are tried in tst_quadroempenho, in this
// window and in the transport sheets.
class TstFrmViagem : public QObject, TesteDeJanela<frmViagem>
{
    Q_OBJECT
    QStringList modais;
    // What the expense-line editor does when it opens: type a line and
    // press "OK" (empty: press "Cancelar").
    QStringList linhaDigitada;

    // Lookups by object name for the trip list, the expense lines of the chosen trip and the
    // two-tab widget.
    ListView *viagens() { return c<ListView>("lstViagem"); }
    ListView *notas() { return c<ListView>("lstNotas"); }
    QTabWidget *abas() { return c<QTabWidget>("SSTab"); }

    // Types the empenho and waits for the list that follows it.
    void empenho(const QString &digitos)
    {
        // The seven digits come back masked, as 0095126 shows 00951/26.
        escreve(w, "mskprocesso", digitos);
        // QTRY_VERIFY processes events until Timer1 stops, so the trip list and advance fields
        // compared next belong to this empenho.
        QTRY_VERIFY(!c<QTimer>("Timer1")->isActive());
    }

    // Types into a box key by key, through its typing filter.
    void digita(const QString &nome, const QString &texto)
    {
        auto *e = c<QLineEdit>(nome);
        e->clear();
        // Unlike escreve, keyClicks sends each character as a key event, so the box's filter sees
        // it; 0500 typed this way is stored as 05:00.
        QTest::keyClicks(e, texto);
    }

    // Chooses the trip of that row and opens it on "Cadastro".
    void alteraViagem(int linha)
    {
        // clicaLinha highlights the row, which sets mskitem; Command1_1 then opens that trip on
        // the second tab, or warns "Informe um item !!!" when none is chosen.
        clicaLinha(viagens(), linha);
        clica(w, "Command1_1");
    }

    // A valid new trip in the fields.
    void preencheViagem()
    {
        // Every required field gets a valid value, so one field changed afterwards decides the
        // outcome alone, which is what checksBeforeStoring relies on.
        escreve(w, "txtorgao1", "Secretaria Municipal de Saúde");
        escreve(w, "txtdata_saida", "15/12/2026");
        escreve(w, "txtdata_chegada", "16/12/2026");
        QVERIFY(escolheNaLista(w, "cmbuf", "SP"));
        // Choosing the city also fills txtdistancia, 520 for Campinas, so no distance is typed
        // here.
        QVERIFY(escolheNaLista(w, "cmbcidade", "Campinas"));
        // The spaces around the text are typed on purpose: the row read back holds it trimmed.
        escreve(w, "txtdestino", "  Hospital das Clínicas  ");
        escreve(w, "txtveiculo", "Fiat Doblò");
        escreve(w, "txtplaca", "RHK-7C05");
        escreve(w, "txtmotorista", "João Batista Rocha");
        digita("txtsaida", "0500");
        digita("txtchegada", "2230");
        escreve(w, "txtmotivo", "Consulta especializada.");
        escreve(w, "txtacompanhantes", "Luiz Fernando Almeida - Enfermeiro");
        // The empty observation is stored as an empty last column, which shows as the trailing bar
        // in the expected row.
        escreve(w, "txtobs", "");
    }

    // Reads the single value of the query as an integer; the tests pass a COUNT(*) or a single
    // column.
    static int conta(const QString &sql) { return TestEnv::scalar(sql).toInt(); }

    // Lines of the trip 0001 straight into the table until it holds `n`.
    static void completaLinhas(int n)
    {
        // Counting starts from the lines trip 0001 already holds, three in the seed, so n is the
        // total and not the number added; an n of three or less adds nothing.
        for (int i = conta("SELECT COUNT(*) FROM PrestContas WHERE ID_VIAGEM = 1"); i < n; ++i)
            TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM) "
                          "VALUES (95126, '2026-12-12', 'NF', 'POSTO', 10000, 1)");
    }

private slots:
    void init()
    {
        // Runs before every test row, so each row starts on freshly seeded data with empty
        // records.
        prepara({.seed = true});
        modais.clear();
        linhaDigitada.clear();
        // Every modal dialog is recorded by object name; only frmDespesas is driven, and any other
        // returns 0 at once, so the deletion progress window does not block the test.
        env->dialogs.onModal = [this](QDialog *d) {
            modais << d->objectName();
            if (d->objectName() != QLatin1String("frmDespesas"))
                return 0;  // the deletion progress
            // With no line set, the editor is cancelled through Command2, so opening it stores
            // nothing.
            if (linhaDigitada.isEmpty()) {
                clica(d, "Command2");
                return int(QDialog::Rejected);
            }
            // The date is typed key by key as digita does, and the other three are set directly;
            // the list holds date, order, amount and description, in that order.
            auto *data = controle<QLineEdit>(d, "txtdatanota");
            data->clear();
            QTest::keyClicks(data, linhaDigitada.value(0));
            controle<QLineEdit>(d, "txtordem")->setText(linhaDigitada.value(1));
            controle<QLineEdit>(d, "mskvalor")->setText(linhaDigitada.value(2));
            controle<QLineEdit>(d, "txtHistorico")->setText(linhaDigitada.value(3));
            clica(d, "Command1");
            // The value returned is whatever result Command1 left on the dialog, accepted or not.
            return d->result();
        };
    }
    // encerra closes the window after each row, so no window carries over into the next test.
    void cleanup() { encerra(); }

    // With no empenho typed, the second tab is disabled, the holder label shows "--", Frame3 is
    // off and the total reads 0,00.
    void opensBrowsingWithoutAnAdvance()
    {
        abre();
        QCOMPARE(w->windowTitle(), "Cadastro de Viagens");
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(abas()->currentIndex(), 0);
        QVERIFY(!abas()->isTabEnabled(1));
        QCOMPARE(abas()->tabText(0), "Consulta");
        QCOMPARE(abas()->tabText(1), "Cadastro");
        QCOMPARE(c<QLabel>("Label3")->text(), "--");
        QVERIFY(!c("Frame3")->isEnabled());
        QCOMPARE(viagens()->count(), 0);
        QCOMPARE(c<QLabel>("lbllanca_1")->text(), "0,00");
        // "Incluir Planilha" needs an empenho.
        clica(w, "Command1_3");
        QCOMPARE(abas()->currentIndex(), 0);
    }

    void aTypedEmpenhoListsItsTripsAndLoadsItsAdvance()
    {
        abre();
        // 0095126 is the seeded advance: its two trips are listed by number with their city in the
        // third column, and its holder and dates fill the header.
        empenho("0095126");
        QCOMPARE(texto(w, "mskprocesso"), "00951/26");
        QCOMPARE(viagens()->columnTexts(0), (QStringList{"0001", "0002"}));
        QCOMPARE(viagens()->columnTexts(2), (QStringList{"Belo Horizonte", "Juiz de Fora"}));
        QCOMPARE(c<QLabel>("Label3")->text(), "Luiz Fernando Almeida - Viagens");
        QCOMPARE(texto(w, "txtdata1"), "09/12/2026");
        QCOMPARE(texto(w, "txtdata2"), "14/12/2026");

        // An empenho without an advance: no trips, no name, no dates.
        empenho("1234526");
        QCOMPARE(viagens()->count(), 0);
        QCOMPARE(c<QLabel>("Label3")->text(), "--");
        QCOMPARE(texto(w, "txtdata1"), QString());
        QCOMPARE(texto(w, "txtdata2"), QString());
    }

    // Command1_3 starts a new trip: only the second tab stays enabled, the empenho frame locks,
    // both dates start on the same day and the focus goes to txtorgao1.
    void aNewTripIsCheckedStoredAndGetsItsLines()
    {
        abre();
        empenho("0095126");
        clica(w, "Command1_3");
        QCOMPARE(abas()->currentIndex(), 1);
        QVERIFY(!abas()->isTabEnabled(0));
        QVERIFY(!c("fraempenho")->isEnabled());
        QVERIFY(c("Command2")->isEnabled());
        QVERIFY(!c("Frame3")->isEnabled());
        QCOMPARE(texto(w, "txtdata_saida"), "12/12/2026");
        QCOMPARE(texto(w, "txtdata_chegada"), "12/12/2026");
        QCOMPARE(texto(w, "mskprocesso"), "00951/26");
        QCOMPARE(texto(w, "txtdata1"), "09/12/2026");
        QCOMPARE(QApplication::focusWidget(), c("txtorgao1"));

        preencheViagem();
        QCOMPARE(texto(w, "txtdistancia"), "520");  // the city's distance
        // With no scripted answer queued, the question is accepted, and a confirmation of the save
        // follows.
        clica(w, "Command2");
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        // The new trip takes ITEM 4, after the three seeded ones, and PLANILHA 3, while the
        // advance already had two trips; the typed hours come back as 05:00 and 22:30.
        QCOMPARE(TestEnv::rows("SELECT PROCESSO, PLANILHA, ORGAO, DATA_SAIDA, DATA_CHEGADA, UF, DESTINO, LOCALIDADE, "
                               "DISTANCIA, VEICULO, PLACA, HSAIDA, HCHEGADA, MOTORISTA, PARTICIPANTES, MOTIVO, OBS "
                               "FROM Viagem WHERE ITEM = 4"),
                 QStringList{"95126|3|Secretaria Municipal de Saúde|2026-12-15|2026-12-16|SP|Campinas|"
                             "Hospital das Clínicas|520|Fiat Doblò|RHK-7C05|05:00|22:30|João Batista Rocha|"
                             "Luiz Fernando Almeida - Enfermeiro|Consulta especializada.|"});
        QCOMPARE(texto(w, "mskitem"), "0004");  // as the list shows it
        QCOMPARE(viagens()->columnTexts(0), (QStringList{"0001", "0002", "0004"}));
        // After the save, Command2 is off and Frame3 is on, so lines are added only to a stored
        // trip.
        QVERIFY(!c("Command2")->isEnabled());
        QVERIFY(c("Frame3")->isEnabled());

        // Its first expense line, stored under the advance with the trip's number.
        linhaDigitada = QStringList{"13/12/2026", "NF 5", "80,00", "PEDAGIO"};
        // Command4 opens the editor, which the init hook fills; the 80,00 typed is stored as
        // 800000, and the line appears in the list and in the total.
        clica(w, "Command4");
        QCOMPARE(modais, QStringList{"frmDespesas"});
        QCOMPARE(TestEnv::rows("SELECT PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM FROM PrestContas "
                               "WHERE ID_VIAGEM = 4"),
                 QStringList{"95126|2026-12-13|NF 5|PEDAGIO|800000|4"});
        QCOMPARE(notas()->columnTexts(3), QStringList{"PEDAGIO"});
        QCOMPARE(c<QLabel>("lbllanca_1")->text(), "80,00");
    }

    // Each row changes one field of a valid trip. aviso is the expected warning and foco the box
    // that must get the focus; both are empty when the trip must be stored.
    void checksBeforeStoring_data()
    {
        // clang-format off
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("foco");
        const QString distancia = "O campo distância deve ser preenchidos!!";
        const QString obrigatorios = "Todos os campos obrigatórios devem ser preenchidos!!";
        QTest::newRow("departure not a date") << "txtdata_saida" << "31/02/2026" << "Data inválida!!"
                                              << "txtdata_saida";
        QTest::newRow("arrival not a date") << "txtdata_chegada" << "1/12/202" << "Data inválida!!"
                                            << "txtdata_chegada";
        QTest::newRow("departure time") << "txtsaida" << "2599" << "Horário inválido!!" << "txtsaida";
        QTest::newRow("half a time") << "txtchegada" << "7" << "Horário inválido!!" << "txtchegada";
        QTest::newRow("distance 0") << "txtdistancia" << "0" << distancia << "txtdistancia";
        QTest::newRow("negative distance") << "txtdistancia" << "-5" << distancia << "txtdistancia";
        QTest::newRow("no distance") << "txtdistancia" << "" << distancia << "txtdistancia";
        QTest::newRow("distance in words") << "txtdistancia" << "cem" << distancia << "txtdistancia";
        // 32767 is the largest value of a signed 16-bit integer, so 32768 gets its own warning
        // while 32767 is stored.
        QTest::newRow("a distance past the column's range") << "txtdistancia" << "32768"
                                                            << "A distância deve ser de até 32.767 km!!"
                                                            << "txtdistancia";
        QTest::newRow("the largest distance") << "txtdistancia" << "32767" << "" << "";
        // An empty departure passes the date check and is caught by the required-fields check
        // instead.
        QTest::newRow("no departure: passes the date check") << "txtdata_saida" << "" << obrigatorios
                                                             << "txtdata_saida";
        QTest::newRow("no reason") << "txtmotivo" << "" << obrigatorios << "txtmotivo";
        QTest::newRow("no companions") << "txtacompanhantes" << "" << obrigatorios << "txtacompanhantes";
        // The plate is optional: the trip is stored without one.
        QTest::newRow("no plate: not required") << "txtplaca" << "" << "" << "";
        // clang-format on
    }
    void checksBeforeStoring()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, aviso);
        QFETCH(QString, foco);
        abre();
        empenho("0095126");
        clica(w, "Command1_3");
        preencheViagem();
        // Hours go through digita, so the typing filter sees "2599" and "7" as a user would type
        // them.
        if (campo == "txtsaida" || campo == "txtchegada")
            digita(campo, valor);
        else
            escreve(w, campo, valor);
        clica(w, "Command2");
        // A row with no warning expects a fourth trip: the three seeded plus this one.
        if (aviso.isEmpty()) {
            QCOMPARE(conta("SELECT COUNT(*) FROM Viagem"), 4);
            return;
        }
        // A refused save shows exactly one exclamation titled Aviso, moves the focus to the bad
        // field, adds no row and leaves Command2 enabled for another try.
        QCOMPARE(env->dialogs.messageTexts(), QStringList{aviso});
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
        QCOMPARE(env->dialogs.lastMessage().title, "Aviso");
        QCOMPARE(QApplication::focusWidget(), c(foco));
        QCOMPARE(conta("SELECT COUNT(*) FROM Viagem"), 3);
        QVERIFY(c("Command2")->isEnabled());
    }

    void theDistanceIsCheckedBeforeTheRequiredFields()
    {
        abre();
        empenho("0095126");
        clica(w, "Command1_3");
        // Every other field is still empty, yet the distance warning, not the required-fields one,
        // is the single message.
        escreve(w, "txtdistancia", "0");
        clica(w, "Command2");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"O campo distância deve ser preenchidos!!"});
    }

    void choosingAStateListsItsCitiesAndACitySetsTheDistance()
    {
        abre();
        empenho("0095126");
        clica(w, "Command1_3");
        // RJ leaves three cities in cmbcidade and ES two, so the list follows the state;
        // Petrópolis sets the distance to 270.
        QVERIFY(escolheNaLista(w, "cmbuf", "RJ"));
        auto *cidades = c<QComboBox>("cmbcidade");
        QCOMPARE(cidades->count(), 3);
        QVERIFY(escolheNaLista(w, "cmbcidade", "Petrópolis"));
        QCOMPARE(texto(w, "txtdistancia"), "270");
        QVERIFY(escolheNaLista(w, "cmbuf", "ES"));
        QCOMPARE(cidades->count(), 2);
        QCOMPARE(cidades->itemText(0), "Guarapari");
        // The type-ahead completes any city.
        cidades->lineEdit()->clear();
        QTest::keyClicks(cidades->lineEdit(), "Uber");
        // Uberlândia is not among the two ES cities, so the type-ahead reads all cities and not
        // the state's list.
        QCOMPARE(cidades->currentText(), "Uberlândia");
    }

    // The city box drops its list when it gets the focus; typing closes it
    // and goes into the box, where the type-ahead completes any city.
    void theCityListDropsWhenTheBoxGetsTheFocus()
    {
        abre();
        empenho("0095126");
        clica(w, "Command1_3");
        QVERIFY(escolheNaLista(w, "cmbuf", "RJ"));
        auto *cidades = c<QComboBox>("cmbcidade");
        // Tab from cmbuf gives cmbcidade the focus the way a user would, and that focus is what
        // drops its list.
        c("cmbuf")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(c("cmbuf"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), cidades);
        // QTRY_VERIFY lets events run until the list shows.
        QTRY_VERIFY(cidades->view()->isVisible());
        QTest::keyClicks(cidades->view(), "Uber");
        QVERIFY(!cidades->view()->isVisible());
        QCOMPARE(cidades->currentText(), "Uberlândia");
        // The completed part is selected, so further typing replaces it.
        QCOMPARE(cidades->lineEdit()->selectedText(), "lândia");
        // Coming back from its own list or from another window drops nothing.
        QTest::qWait(50);
        QVERIFY(!cidades->view()->isVisible());
    }

    // A type-ahead that cannot read the cities tells it as the box's change.
    void aFailedCityTypeAheadIsTheBoxsChange()
    {
        abre();
        empenho("0095126");
        clica(w, "Command1_3");
        // Dropping Cidades after the window has loaded makes the type-ahead's read fail; the
        // single message must end with the name of the box's change handler.
        TestEnv::exec("DROP TABLE Cidades");
        auto *cidades = c<QComboBox>("cmbcidade");
        QTest::keyClicks(cidades->lineEdit(), "B");
        QTRY_COMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(env->dialogs.lastMessage().text.endsWith(" / Função cmbnome_Change"));
    }

    void alteringATripLoadsItAndStoresOverIt()
    {
        abre();
        empenho("0095126");
        // With no trip highlighted, Command1_1 warns in a critical box and stays on the first tab.
        clica(w, "Command1_1");
        QCOMPARE(env->dialogs.lastMessage().text, "Informe um item !!!");
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Critical);
        QCOMPARE(abas()->currentIndex(), 0);

        alteraViagem(0);
        QCOMPARE(abas()->currentIndex(), 1);
        QVERIFY(c("Command2")->isEnabled() && c("Frame3")->isEnabled() && !c("fraempenho")->isEnabled());
        QCOMPARE(texto(w, "mskitem"), "0001");
        QCOMPARE(texto(w, "txtorgao1"), "Secretaria Municipal de Saúde");
        QCOMPARE(texto(w, "txtdata_saida"), "09/12/2026");
        QCOMPARE(texto(w, "cmbuf"), "MG");
        QCOMPARE(texto(w, "cmbcidade"), "Belo Horizonte");
        QCOMPARE(texto(w, "txtdistancia"), "320");
        QCOMPARE(texto(w, "txtsaida"), "07:00");
        QCOMPARE(texto(w, "txtobs"), "Pernoite em Belo Horizonte.");
        // The three seeded lines of trip 0001 are listed by number and add up to 616,00.
        QCOMPARE(notas()->columnTexts(0), (QStringList{"0027", "0028", "0029"}));
        QCOMPARE(c<QLabel>("lbllanca_1")->text(), "616,00");

        escreve(w, "txtdistancia", "330");
        clica(w, "Command2");
        // mid(1) compares only the messages after the first one shown: the question and the
        // confirmation of the change.
        QCOMPARE(env->dialogs.messageTexts().mid(1),
                 (QStringList{"Confirma alteração do registro?", "Registro Alterado!"}));
        QCOMPARE(conta("SELECT DISTANCIA FROM Viagem WHERE ITEM = 1"), 330);
        // The change writes over ITEM 1, so the count stays 3.
        QCOMPARE(conta("SELECT COUNT(*) FROM Viagem"), 3);
        QCOMPARE(texto(w, "mskitem"), "0001");
        QVERIFY(!c("Command2")->isEnabled());

        clica(w, "Command1_0");  // "Voltar"
        QCOMPARE(abas()->currentIndex(), 0);
        // Back on the first tab, the empenho frame is enabled again.
        QVERIFY(c("fraempenho")->isEnabled());
    }

    // linhas is the number of lines trip 0001 holds before Command4: with 19 the editor still
    // opens, with 20 it is refused.
    void theTwentyFirstLineIsRefused_data()
    {
        // clang-format off
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("the 20th") << 19 << true;
        QTest::newRow("the 21st") << 20 << false;
        // clang-format on
    }
    void theTwentyFirstLineIsRefused()
    {
        QFETCH(int, linhas);
        QFETCH(bool, aceita);
        // The lines are inserted before abre, so the window lists them when the trip opens.
        completaLinhas(linhas);
        abre();
        empenho("0095126");
        alteraViagem(0);
        QCOMPARE(notas()->count(), linhas);
        clica(w, "Command4");
        if (aceita) {
            QCOMPARE(modais, QStringList{"frmDespesas"});
            QVERIFY(env->dialogs.messages().isEmpty());
            return;
        }
        // A refused line opens no dialog; only the exclamation asking for a new sheet is shown.
        QVERIFY(modais.isEmpty());
        QCOMPARE(env->dialogs.lastMessage().text, "Por favor inicie uma nova Planilha!!!");
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
    }

    void theEditorChecksAgainstTheAdvanceOfATypedEmpenho()
    {
        abre();
        empenho("0095126");  // typed, not picked
        alteraViagem(0);
        // The note's date is before the advance's withdrawal date, so the editor warns; nothing is
        // stored and the list keeps three lines.
        linhaDigitada = QStringList{"08/12/2026", "NF 5", "10,00", "POSTO"};
        clica(w, "Command4");
        // The editor stays open after the warning; "Cancelar" is up to the user.
        QVERIFY(env->dialogs.messageTexts().contains("A data da nota é menor que a da retirada !!"));
        QCOMPARE(notas()->count(), 3);
    }

    void linesAreAlteredAndDeletedOnlyWhenOneIsChosen()
    {
        abre();
        empenho("0095126");
        alteraViagem(0);
        // With no line chosen, Command5 and Command6 do nothing: no editor and no message.
        clica(w, "Command5");
        clica(w, "Command6");
        QVERIFY(modais.isEmpty());
        QVERIFY(env->dialogs.messages().isEmpty());

        clicaLinha(notas(), 1);
        QCOMPARE(w->Seq_despesa(), 28);
        linhaDigitada = QStringList{"10/12/2026", "NF 2210", "250,00", "HOTEL CONFIANCA"};
        clica(w, "Command5");
        QCOMPARE(modais, QStringList{"frmDespesas"});
        // The row keeps ID_VIAGEM 1 and PROCESSO 95126 while its date and amount change; 250,00 is
        // stored as 2500000.
        QCOMPARE(TestEnv::rows("SELECT DATA, DESPESAS, ID_VIAGEM, PROCESSO FROM PrestContas WHERE SEQ = 28"),
                 QStringList{"2026-12-10|2500000|1|95126"});
        // The list is read again by date and key, with nothing chosen.
        QCOMPARE(notas()->columnTexts(0), (QStringList{"0027", "0028", "0029"}));
        QCOMPARE(c<QLabel>("lbllanca_1")->text(), "626,00");
        // After the reload, Seq_despesa is 0 again, so the next deletion needs a fresh choice.
        QCOMPARE(w->Seq_despesa(), 0);

        clicaLinha(notas(), 0);
        env->dialogs.answers << Msg::No;
        clica(w, "Command6");
        QCOMPARE(env->dialogs.lastMessage().text, "Confirma exclusão do item? - 0027");
        QCOMPARE(conta("SELECT COUNT(*) FROM PrestContas WHERE SEQ = 27"), 1);
        clica(w, "Command6");
        QCOMPARE(conta("SELECT COUNT(*) FROM PrestContas WHERE SEQ = 27"), 0);
        QCOMPARE(notas()->columnTexts(0), (QStringList{"0028", "0029"}));
        QCOMPARE(c<QLabel>("lbllanca_1")->text(), "346,00");
    }

    void deletingATripLeavesItsLines()
    {
        abre();
        empenho("0095126");
        // Triggering mnuexcluir with no trip chosen gives the same warning as Command1_1.
        c<QAction>("mnuexcluir")->trigger();
        QCOMPARE(env->dialogs.lastMessage().text, "Informe um item !!!");

        clicaLinha(viagens(), 0);
        env->dialogs.answers << Msg::No;
        c<QAction>("mnuexcluir")->trigger();
        // The question warns that the sheet's lines stay; answered No, the list keeps both trips.
        const ScriptedDialogs::Shown pergunta = env->dialogs.lastMessage();
        QCOMPARE(pergunta.text, "A Exclusão desta planilha não exclui seus itens na prestação de contas.\n"
                                "Se esta planilha tiver gastos já cadastrados exclua-os antes de efetuar qualquer "
                                "operação.\nConfirma a exclusão deste item? - 0001");
        QCOMPARE(pergunta.flags, Msg::YesNo | Msg::Exclamation);
        QCOMPARE(viagens()->count(), 2);

        // Once confirmed, trip 0001 is gone but its three lines stay in PrestContas, and mskitem
        // is cleared, so no trip remains chosen.
        c<QAction>("mnuexcluir")->trigger();
        QCOMPARE(viagens()->columnTexts(0), QStringList{"0002"});
        QCOMPARE(conta("SELECT COUNT(*) FROM PrestContas WHERE ID_VIAGEM = 1 AND PROCESSO = 95126"), 3);
        QCOMPARE(texto(w, "mskitem"), QString());
        clica(w, "Command1_1");
        QCOMPARE(env->dialogs.lastMessage().text, "Informe um item !!!");
    }

    // The trip chosen is the one highlighted, whether a left click, a right
    // click or the keys put the highlight there.
    void theHighlightedTripIsTheOneDeletedOrAltered()
    {
        abre();
        empenho("0095126");
        clicaLinha(viagens(), 0);
        // A right click on row 1 moves the highlight and opens a context menu, which is closed so
        // that it does not take the events that follow.
        QTest::mouseClick(viagens()->viewport(), Qt::RightButton, {},
                          viagens()->visualItemRect(viagens()->row(1)).center());
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
        // mskitem follows the right click, so the deletion targets 0002 and not the left-clicked
        // 0001.
        QCOMPARE(texto(w, "mskitem"), "0002");
        c<QAction>("mnuexcluir")->trigger();
        QVERIFY(env->dialogs.messageTexts().value(0).endsWith("Confirma a exclusão deste item? - 0002"));
        QCOMPARE(TestEnv::rows("SELECT ITEM FROM Viagem WHERE PROCESSO = 95126"), QStringList{"1"});
        QCOMPARE(viagens()->columnTexts(0), QStringList{"0001"});
        QCOMPARE(texto(w, "mskitem"), QString());

        // A fifth trip is inserted directly, then the empenho is typed again so that the list is
        // read with it.
        TestEnv::exec("INSERT INTO Viagem (ITEM, PROCESSO, ORGAO, DESTINO) VALUES (5, 95126, 'Saúde', 'Ouro Preto')");
        empenho("0095126");
        QCOMPARE(viagens()->columnTexts(0), (QStringList{"0001", "0005"}));
        clicaLinha(viagens(), 0);
        // Key_Down from row 0 highlights 0005; Command1_1 then opens it, and its DESTINO shows in
        // cmbcidade.
        QTest::keyClick(viagens(), Qt::Key_Down);
        QCOMPARE(texto(w, "mskitem"), "0005");
        clica(w, "Command1_1");
        QCOMPARE(texto(w, "mskitem"), "0005");
        QCOMPARE(texto(w, "cmbcidade"), "Ouro Preto");
    }

    // Deleting a trip or one of its lines: the question, the progress
    // window (a window of the trip log) and the closing box all belong to
    // the trip log, which stays on top, even while another window is the
    // active one.
    void theDeletionBoxesBelongToTheTripLog_data()
    {
        // clang-format off
        QTest::addColumn<bool>("linha");
        QTest::newRow("trip") << false;
        QTest::newRow("line") << true;
        // clang-format on
    }
    void theDeletionBoxesBelongToTheTripLog()
    {
        QFETCH(bool, linha);
        abre();
        empenho("0095126");
        if (linha) {
            alteraViagem(0);
            clicaLinha(notas(), 0);
        } else {
            clicaLinha(viagens(), 0);
        }
        QWidget *paiDoProgresso = nullptr;
        // The hook is replaced so that it records the progress window's parent and returns at
        // once.
        env->dialogs.onModal = [&paiDoProgresso](QDialog *d) {
            paiDoProgresso = d->parentWidget();
            return 0;
        };
        env->dialogs.clear();
        // The records are cleared and another window is made active, so the checks cover only this
        // deletion, made while the trip log is not the active window.
        env->ativaOutraJanela();
        if (linha)
            clica(w, "Command6");
        else
            c<QAction>("mnuexcluir")->trigger();
        QStringList tipos;
        for (const ScriptedDialogs::Shown &s : env->dialogs.shown)
            tipos << s.kind;
        // Exactly three boxes, in order: the question, the progress window and the closing
        // message.
        QCOMPARE(tipos, (QStringList{"message", "modal", "message"}));
        QVERIFY(env->dialogs.lastMessage().text.endsWith("Operação concluida !!!!!!"));
        // All three belong to frmViagem, and the progress window's parent is the trip log itself,
        // which keeps the stays-on-top flag.
        QCOMPARE(env->dialogs.donos(), QStringList(3, "frmViagem"));
        QCOMPARE(env->dialogs.lastMessage().owner.data(), w.data());
        QCOMPARE(paiDoProgresso, w.data());
        QVERIFY(paiDoProgresso->windowFlags() & Qt::WindowStaysOnTopHint);
        // Either way the chosen row is gone: line SEQ 27 or trip ITEM 1.
        QCOMPARE(conta(linha ? "SELECT COUNT(*) FROM PrestContas WHERE SEQ = 27"
                             : "SELECT COUNT(*) FROM Viagem WHERE ITEM = 1"),
                 0);
    }

    void aTripOfAnotherAdvanceIsNotLeftChosen()
    {
        abre();
        empenho("0095126");
        // After trip 0002 is chosen, typing another empenho clears mskitem, so Command1_1 cannot
        // open a trip of the previous advance.
        clicaLinha(viagens(), 1);
        QCOMPARE(texto(w, "mskitem"), "0002");
        empenho("0078326");
        QCOMPARE(texto(w, "mskitem"), QString());
        clica(w, "Command1_1");
        QCOMPARE(env->dialogs.lastMessage().text, "Informe um item !!!");
        QCOMPARE(abas()->currentIndex(), 0);
    }

    void theSheetIsPrintedThroughThePrintDialog()
    {
        abre();
        empenho("0095126");
        alteraViagem(0);
        // The first print dialog is answered false, so nothing is printed; the second, with no
        // answer queued, prints one PDF whose text holds the total 616,00.
        env->dialogs.printAnswers << false;
        clica(w, "cmdImprimir");
        QVERIFY(env->dialogs.printed.isEmpty());
        clica(w, "cmdImprimir");
        QCOMPARE(env->dialogs.printed.size(), 1);
        QVERIFY(PdfTools::text(env->dialogs.printed.first()).simplified().contains("TOTAL 616,00"));
        // Printing shows no message box.
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void theMainWindowsButtonOpensAndClosesTheTripLog()
    {
        // The window is registered under button "5" before the main window exists; the first click
        // creates and shows it.
        frmOficce::Registra_Janela("5", "frmViagem", [] { return new frmViagem; });
        auto *principal = new frmOficce;
        principal->Ribbon_ButtonClick("5");
        QPointer<QWidget> aberta;
        // The window is found among the top-level widgets by name and visibility; the QPointer
        // becomes null once the window is destroyed.
        for (QWidget *j : QApplication::topLevelWidgets())
            if (j->objectName() == "frmViagem" && j->isVisible())
                aberta = j;
        QVERIFY(aberta);
        principal->Ribbon_ButtonClick("5");
        // A second click on the same button closes the window; QTRY_VERIFY waits until the pointer
        // is null, so the window is destroyed and not just hidden.
        QTRY_VERIFY(!aberta);
    }
};

// QTEST_MAIN builds the QApplication that the widget tests need and runs each private slot, with
// each data row as a separate run.
QTEST_MAIN(TstFrmViagem)
#include "tst_frmviagem.moc"
