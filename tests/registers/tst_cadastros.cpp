/*
 * Drives the record classes of seven registers through their shared Cadastro interface, against
 * database rows that init loads from Fixture before every test row. registros() gives one
 * CasoRegistro per register: how to reach its record object, how to fill it, and what its list row
 * and searches should show. Each data-driven slot takes a register name from porRegistro(), fills
 * the record, calls Grava, Lista, Carrega or Exclui, and then checks two things: SQL row counts
 * from the helpers, and the messages recorded by env->dialogs. A few slots call a register's own
 * named operations instead, and two check CPF validation and parsing of a term's days.
 */
#include "core/platform/base/Formats.h"
#include "core/platform/database/Database.h"
#include "core/platform/lists/ListView.h"
#include "core/records/GravaRegistro.h"
#include "core/routines/Numeros.h"
#include "registers/cDotacao.h"
#include "registers/cExecutor.h"
#include "registers/cInciso.h"
#include "registers/cOrgao.h"
#include "registers/cTipoDespesa.h"
#include "registers/cTipos.h"
#include "registers/cTomador.h"
#include "support/TestEnv.h"

#include <QTest>

#include <functional>

// The record classes of the seven registers, driven through the one engine
// they share; every case runs once per register.

namespace {

// Rows the registers point at, with keys beyond 16 bits.
const char *Fixture = R"(
INSERT INTO Orgao (IDORGAO, ORGAO) VALUES (40000, 'Secretaria d''Água');
INSERT INTO Orgao (IDORGAO, ORGAO) VALUES (40001, 'Secretaria de Obras');
INSERT INTO Tipos (SEQUENCIA, IDORGAO, TIPO, ELEMENTO, LEI, MATERIAIS, PRAZO, ATIVO)
    VALUES (70000, 40000, 'Viagens', 'x', 'l', 'm', '05 dias', 1);
INSERT INTO Executor (ORDEM, IDORGAO, NOME, RG, CPF, FUNCAO, ATIVO)
    VALUES (9, 40000, 'Helena Prado', 'MG-9', '111.222.333-44', 'Secretária', 1);
INSERT INTO Tomador (ID, NOME1, CARGO, RG1, CPF1, ATIVO)
    VALUES (5000000000, 'Ana Duarte', 'Motorista', 'MG-5', '555.666.777-88', 1);
INSERT INTO Dotacao (ID, IDTIPO, DESCRICAO, DOTACAO, ANO, IDORGAO) VALUES (3, 70000, 'Outra', 123, 2026, 40000);
INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE)
    VALUES (126, '2026-03-02', 9, 5000000000, 1000000, 70000);
)";

// One register's test case: an accessor for its record object plus the values a fresh record
// should be given and shown with.
struct CasoRegistro
{
    // Returns the register's record object as the shared Cadastro base. Every slot calls it and
    // then works on the reference it gets back.
    std::function<Cadastro &()> instancia;
    // Puts the values of a new record into the class's own members.
    std::function<void()> preenche;
    // The new record's row in the list, after its key.
    QStringList linha;
    bool marcado = false;                    // its check mark (registers with ATIVO)
    QVariant achaPesquisa, naoAchaPesquisa;  // invalid: the register has no search
};

// Builds a new map on every call, keyed by class name, so QMap's sorted order fixes the order of
// the data rows. The parent keys used (40000, 40001, 70000) are fixture rows, so lists can show
// "key - name" for them.
QMap<QString, CasoRegistro> registros()
{
    QMap<QString, CasoRegistro> r;
    // The hit value matches despite upper case and a missing accent. The miss value puts an
    // underscore where the stored names have a space after "obras", so a search that read "_" as a
    // one-character wildcard would find rows.
    r["cOrgao"] = {[]() -> Cadastro & { return gOrgao(); },
                   [] { gOrgao().Orgao = "Secretaria de Obras d'Ávila"; },
                   {"Secretaria de Obras d'Ávila"},
                   false,
                   "OBRAS D'AVI",
                   "obras_"};
    // The hit value matches "Óleo" without its accent and keeps the percent sign. The miss value
    // "l_o" would match "leo" if "_" were a wildcard.
    r["cTipoDespesa"] = {[]() -> Cadastro & { return gTipoDespesa(); },
                         [] { gTipoDespesa().Finalidade = "Combustível e Óleo 50%"; },
                         {"Combustível e Óleo 50%"},
                         false,
                         "oleo 50%",
                         "l_o"};
    // Numeric search values. 12 must find only the new row, and 1, which both 12 and the fixture's
    // 123 begin with, must find none.
    r["cDotacao"] = {[]() -> Cadastro & { return gDotacao(); },
                     [] {
                         cDotacao &d = gDotacao();
                         d.Tipo = 70000;
                         d.Orgao = 40000;
                         d.Dotacao = 12;
                         d.Ano = 2026;
                         // Apostrophes and accents run through every filler, so writes, reads and
                         // searches must carry quotes and non-ASCII text intact.
                         d.Descricao = "Manutenção d'Água";
                     },
                     {"70000 - Viagens", "40000 - Secretaria d'Água", "12", "2026", "Manutenção d'Água"},
                     false,
                     QVariant::fromValue<qint64>(12),
                     QVariant::fromValue<qint64>(1)};
    // The record is active, so its list row is checked. The miss value is the first word of the
    // fixture authoriser's name plus an underscore.
    r["cExecutor"] = {[]() -> Cadastro & { return gExecutor(); },
                      [] {
                          cExecutor &e = gExecutor();
                          e.Orgao = 40000;
                          e.Nome = "José D'Ávila";
                          e.RG = "MG-1";
                          e.CPF = "123.456.789-09";
                          e.Funcao = "Secretário";
                          e.Ativo = true;
                      },
                      {"40000 - Secretaria d'Água", "José D'Ávila", "MG-1", "123.456.789-09", "Secretário"},
                      true,
                      "jose d'avila",
                      "helena_"};
    // The record is inactive, so its row stays unchecked. "o%neil" must not match "O'Neil", as it
    // would if "%" were a wildcard.
    r["cTomador"] = {[]() -> Cadastro & { return gTomador(); },
                     [] {
                         cTomador &t = gTomador();
                         t.Nome = "Conceição O'Neil";
                         t.Cargo = "Motorista";
                         t.RG = "MG-2";
                         t.CPF = "987.654.321-00";
                         t.Ativo = false;
                     },
                     {"Conceição O'Neil", "Motorista", "MG-2", "987.654.321-00"},
                     false,
                     "CONCEICAO",
                     "o%neil"};
    // The new type belongs to the second fixture body. "de obras" finds it through that body's
    // name, while the fixture type, whose body is the other one, stays out.
    r["cTipos"] = {[]() -> Cadastro & { return gTipos(); },
                   [] {
                       cTipos &t = gTipos();
                       t.Orgao = 40001;
                       t.Tipo = "Miúdas";
                       t.Elemento = "339030 - Outros Materiais de Consumo";
                       t.Lei = "Lei 2.145, art. 68";
                       t.Materiais = "Papel";
                       t.Prazo = "30 dias";
                       t.Ativo = true;
                   },
                   {"40001 - Secretaria de Obras", "Miúdas", "339030 - Outros Materiais de Consumo", "30 dias"},
                   true,
                   "de obras",
                   "obras'"};
    // The newline in the description shows as a space in the list row. With no search values, this
    // register is left out of search_data.
    r["cInciso"] = {[]() -> Cadastro & { return gInciso(); },
                    [] {
                        cInciso &i = gInciso();
                        i.Tipo = 70000;
                        i.Descricao = "Inciso I: despesas miúdas\nde pronto pagamento";
                        i.Categoria = "Pronto pagamento";
                        i.Prazo = 30;
                        i.Ativo = true;
                    },
                    {"70000 - Viagens", "Inciso I: despesas miúdas de pronto pagamento", "Pronto pagamento", "30"},
                    true,
                    QVariant(),
                    QVariant()};
    return r;
}

// Starts at column 1. Column 0 holds the zero-padded key, which insertListAndLoad checks on its
// own.
QStringList textos(const ListRow &item)
{
    QStringList out;
    for (int c = 1; c < item.columnCount(); ++c)
        out << item.text(c);
    return out;
}

// The highest key in the register's table. The slots take it as the key of the row they just
// inserted.
qint64 maiorChave(Cadastro &reg)
{
    // The key column and table names come from the register itself, so these helpers work for all
    // seven.
    return TestEnv::scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(reg.ColunaChave(), reg.Tabela()))
        .toLongLong();
}

qint64 contagem(Cadastro &reg)
{
    return TestEnv::scalar(QStringLiteral("SELECT count(*) FROM %1").arg(reg.Tabela())).toLongLong();
}

// A snapshot of every column the register reports, read through ValorDe. Two snapshots compare as
// plain QVariantMap equality.
QVariantMap valores(Cadastro &reg)
{
    QVariantMap m;
    for (const QString &c : reg.Colunas())
        m[c] = reg.ValorDe(c);
    return m;
}

}  // namespace

class TstCadastros : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // One data row per register, named after its class, with that name as the only column.
    void porRegistro()
    {
        QTest::addColumn<QString>("nome");
        for (const QString &n : registros().keys())
            QTest::newRow(qPrintable(n)) << n;
    }

private slots:
    // The check digits follow the usual CPF rule. For 222.333.444, weights 10..2 give 144, and 144
    // mod 11 = 1, so 11-1 = 10, taken as 0. Weights 11..2 over those nine digits plus that 0 give
    // 171, and 171 mod 11 = 6, so 11-6 = 5, hence "-05".
    void validaCpf_data()
    {
        // clang-format off
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<bool>("valido");
        QTest::newRow("typed with its mask") << "123.456.789-09" << true;
        QTest::newRow("digits only") << "98765432100" << true;
        QTest::newRow("first check digit 10, taken as 0") << "222.333.444-05" << true;
        QTest::newRow("the same digit 10 taken as 1") << "222.333.444-15" << false;
        QTest::newRow("both check digits wrong") << "123.456.789-00" << false;
        QTest::newRow("second check digit wrong") << "123.456.789-08" << false;
        QTest::newRow("first check digit wrong") << "123.456.789-19" << false;
        QTest::newRow("ten digits") << "123.456.789-0" << false;
        QTest::newRow("twelve digits") << "123.456.789-091" << false;
        QTest::newRow("a letter") << "123.456.789-0X" << false;
        QTest::newRow("empty") << "" << false;
        // clang-format on
    }
    // Each row's CPF goes straight to Valida_CPF, and its result must equal the expected flag.
    void validaCpf()
    {
        QFETCH(QString, cpf);
        QFETCH(bool, valido);
        QCOMPARE(Valida_CPF(cpf), valido);
    }

    // Runs before every test row. It builds a new environment, makes each modal dialog return 0 at
    // once, and loads Fixture. The fixture keys exceed 32767 and 65535, and the servant's
    // 5000000000 exceeds 2^32 (about 4.29e9), so narrow key types would corrupt them.
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->dialogs.onModal = [](QDialog *) { return 0; };
        QVERIFY(Database::runScript(Database::connection(), QString::fromUtf8(Fixture)));
    }
    // Drops the environment after each row, so the next row's init starts it over.
    void cleanup() { env.reset(); }

    void insertListAndLoad_data() { porRegistro(); }
    // The full cycle for one register: insert, check the two messages, find the row in the full
    // list, then load it back and compare every column.
    void insertListAndLoad()
    {
        QFETCH(QString, nome);
        const CasoRegistro r = registros().value(nome);
        Cadastro &reg = r.instancia();
        const qint64 antes = contagem(reg);
        r.preenche();
        reg.DefineChave(777);  // never written: the database numbers new rows
        // Taken after the fill and key, before saving. Loading the row back must give these same
        // values.
        const QVariantMap gravados = valores(reg);
        QVERIFY(reg.Grava(env->dono(), Gravacao::Inclui));
        QCOMPARE(contagem(reg), antes + 1);
        const qint64 chave = maiorChave(reg);
        QVERIFY(chave != 777);
        const auto m = env->dialogs.messages();
        // The confirmation question and then the success notice, with no other dialog in between.
        QCOMPARE(m.size(), 2);
        QCOMPARE(m[0].text, QStringLiteral("Confirma inclusão do novo registro?"));
        QCOMPARE(m[0].flags, Msg::YesNo | Msg::Question);
        QCOMPARE(m[0].title, QStringLiteral("Aviso"));
        QCOMPARE(m[1].text, QStringLiteral("Registro Salvo!"));
        QCOMPARE(m[1].flags, Msg::Information);

        ListView lista;
        reg.PreparaLista(&lista);
        // PreparaLista sets up the columns first. Lista then fills all rows, and the new row is
        // found by its database key.
        QVERIFY(reg.Lista(&lista, ModoLista::Todos));
        const ListRow item = lista.findKey(chave);
        QVERIFY(item);
        QCOMPARE(item.text(0), Fmt::zeros(chave, 4));
        QCOMPARE(textos(item), r.linha);
        // Check boxes appear only when the register's description names an active column. Only
        // then does the mark have to match.
        QCOMPARE(lista.hasCheckBoxes(), !reg.Descricao().colunaAtivo.isEmpty());
        if (lista.hasCheckBoxes())
            QCOMPARE(item.isChecked(), r.marcado);

        // Clears the record before loading, so matching values must come from the database, not
        // from what is left in the object.
        reg.Limpa();
        QCOMPARE(reg.Carrega(chave), Resultado::Feito);
        QCOMPARE(valores(reg), gravados);
        QCOMPARE(reg.Chave(), chave);
    }

    void declinedSaveChangesNothing_data() { porRegistro(); }
    // Two No answers, one per confirmation. The insert is refused first. The update then targets
    // the highest key, a row that exists, so only the refusal stops it.
    void declinedSaveChangesNothing()
    {
        QFETCH(QString, nome);
        const CasoRegistro r = registros().value(nome);
        Cadastro &reg = r.instancia();
        r.preenche();
        const qint64 antes = contagem(reg);
        env->dialogs.answers << Msg::No << Msg::No;
        QVERIFY(!reg.Grava(env->dono(), Gravacao::Inclui));
        reg.DefineChave(maiorChave(reg));
        QVERIFY(!reg.Grava(env->dono(), Gravacao::Altera));
        QCOMPARE(contagem(reg), antes);
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList({"Confirma inclusão do novo registro?", "Confirma alteração do registro?"}));
    }

    void updateWritesOnlyItsRow_data() { porRegistro(); }
    // Inserts two identical rows, changes only the second, and proves the update touched no other
    // row.
    void updateWritesOnlyItsRow()
    {
        QFETCH(QString, nome);
        const CasoRegistro r = registros().value(nome);
        Cadastro &reg = r.instancia();
        r.preenche();
        QVERIFY(reg.Grava(env->dono(), Gravacao::Inclui));
        QVERIFY(reg.Grava(env->dono(), Gravacao::Inclui));
        const qint64 segunda = maiorChave(reg);
        // The lowest key. For registers with fixture rows this is a fixture row, which is just as
        // much a row that must stay untouched.
        const qint64 primeira = TestEnv::scalar(QStringLiteral("SELECT min(%1) FROM %2")
                                                    .arg(reg.ColunaChave(), reg.Tabela()))
                                    .toLongLong();
        reg.Carrega(primeira);
        const QVariantMap original = valores(reg);

        // Change every text column of the second record.
        reg.Carrega(segunda);
        for (const QString &c : reg.Colunas()) {
            // Only string-valued columns change, so keys to parent rows keep pointing at fixture
            // rows. PRAZO stays as filled; in cTipos its text carries the term's day count, which
            // Dias_Prazo reads.
            if (reg.ValorDe(c).typeId() == QMetaType::QString && c != "PRAZO")
                reg.DefineValor(c, QStringLiteral("Novo ") + c);
        }
        const QVariantMap alterados = valores(reg);
        // Clears the earlier insert messages, so only the update's own two are compared.
        env->dialogs.clear();
        QVERIFY(reg.Grava(env->dono(), Gravacao::Altera));
        QCOMPARE(env->dialogs.messageTexts(), QStringList({"Confirma alteração do registro?", "Registro Alterado!"}));
        reg.Limpa();
        reg.Carrega(segunda);
        QCOMPARE(valores(reg), alterados);
        reg.Carrega(primeira);
        QCOMPARE(valores(reg), original);
    }

    void updateOfMissingKeyFails_data() { porRegistro(); }
    // An update aimed at a key no table holds must fail with error 3021 in a critical box under
    // the program title. The count must not change, so no row is inserted in its place.
    void updateOfMissingKeyFails()
    {
        QFETCH(QString, nome);
        const CasoRegistro r = registros().value(nome);
        Cadastro &reg = r.instancia();
        r.preenche();
        const qint64 antes = contagem(reg);
        reg.DefineChave(987654321);
        QVERIFY(!reg.Grava(env->dono(), Gravacao::Altera));
        const auto m = env->dialogs.lastMessage();
        QVERIFY2(m.text.startsWith("Erro n°: 3021 Descrição: "), qPrintable(m.text));
        QCOMPARE(m.flags, Msg::Critical);
        QCOMPARE(m.title, Dialogs::programTitle());
        QCOMPARE(contagem(reg), antes);
    }

    void refusedRowReportsTheDatabase()
    {
        // A register row the database refuses (no body) is reported, not stored.
        cExecutor &e = gExecutor();
        e.Orgao = 123456;
        e.Nome = "Sem órgão";
        QVERIFY(!e.Save_executor(env->dono(), Gravacao::Inclui));
        QVERIFY(env->dialogs.lastMessage().text.startsWith("Erro n°: "));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Critical);
        // Counts by name, to show that nothing of the refused row was stored.
        QCOMPARE(TestEnv::scalar("SELECT count(*) FROM Executor WHERE NOME = 'Sem órgão'").toInt(), 0);
    }

    void deleteShowsProgressAndMessage_data() { porRegistro(); }
    // Deletes a freshly inserted row. The progress window titled "Status" is modal and dismissed
    // at once, and a fixed information message follows it.
    void deleteShowsProgressAndMessage()
    {
        QFETCH(QString, nome);
        const CasoRegistro r = registros().value(nome);
        Cadastro &reg = r.instancia();
        r.preenche();
        QVERIFY(reg.Grava(env->dono(), Gravacao::Inclui));
        const qint64 chave = maiorChave(reg);
        const qint64 antes = contagem(reg);
        env->dialogs.clear();
        reg.DefineChave(chave);
        QVERIFY(reg.Exclui(env->dono()));
        QCOMPARE(contagem(reg), antes - 1);
        QCOMPARE(env->dialogs.shown.size(), 2);
        QCOMPARE(env->dialogs.shown[0].kind, QStringLiteral("modal"));
        QCOMPARE(env->dialogs.shown[0].text, QStringLiteral("Status"));
        QCOMPARE(env->dialogs.shown[1].text, QStringLiteral("Se o registro não for excluido da listagem,\n"
                                                            "será porque tem algum outro cadastro\n"
                                                            "ligado a ele. Operação concluida !!!!!!"));
        QCOMPARE(env->dialogs.shown[1].flags, Msg::Information);

        // The same key again: nothing to delete, and the user is told so.
        env->dialogs.clear();
        // The key is gone now, so Exclui fails with a single exclamation naming the key in its
        // zero-padded form.
        QVERIFY(!reg.Exclui(env->dono()));
        QCOMPARE(env->dialogs.shown.size(), 1);
        QCOMPARE(env->dialogs.lastMessage().text,
                 QStringLiteral("O registro %1 não foi encontrado: ele pode ter sido excluído.")
                     .arg(Fmt::zeros(chave, 4)));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
        QCOMPARE(contagem(reg), antes - 1);
    }

    // Each key is a fixture row that others point at. Body 40000 backs the type, authoriser and
    // allocation; type 70000 backs the requisition and allocation; authoriser 9 and servant
    // 5000000000 back the requisition.
    void referencedRowStays_data()
    {
        // clang-format off
        QTest::addColumn<QString>("nome");
        QTest::addColumn<qint64>("chave");
        QTest::newRow("body with types and authorisers") << "cOrgao" << qint64(40000);
        QTest::newRow("type of a requisition and an allocation") << "cTipos" << qint64(70000);
        QTest::newRow("authoriser of a requisition") << "cExecutor" << qint64(9);
        QTest::newRow("servant of a requisition") << "cTomador" << qint64(5000000000);
        // clang-format on
    }
    // Deleting a referenced row fails with a single critical message: no progress window, no
    // closing notice. The row count stays the same.
    void referencedRowStays()
    {
        QFETCH(QString, nome);
        QFETCH(qint64, chave);
        Cadastro &reg = registros().value(nome).instancia();
        const qint64 antes = contagem(reg);
        reg.DefineChave(chave);
        QVERIFY(!reg.Exclui(env->dono()));
        QCOMPARE(contagem(reg), antes);
        QCOMPARE(env->dialogs.shown.size(), 1);  // no progress window, no closing message
        const auto m = env->dialogs.lastMessage();
        QVERIFY2(m.text.startsWith("Erro n°: ")
                     && m.text.endsWith("O registro não pode ser excluído porque tem algum outro cadastro "
                                        "ligado a ele."),
                 qPrintable(m.text));
        QCOMPARE(m.flags, Msg::Critical);
        // The transaction was closed: a new one can begin.
        QVERIFY(Database::connection().transaction());
        Database::connection().rollback();
    }

    // Only registers with a valid hit value get a row, so cInciso has none.
    void search_data()
    {
        // clang-format off
        QTest::addColumn<QString>("nome");
        const auto todos = registros();
        for (auto it = todos.cbegin(); it != todos.cend(); ++it) {
            if (it->achaPesquisa.isValid())
                QTest::newRow(qPrintable(it.key())) << it.key();
        }
        // clang-format on
    }
    // The same ListView serves three listings. Each Lista call must replace the rows before it, or
    // the miss would not count 0 after the hit counted 1.
    void search()
    {
        QFETCH(QString, nome);
        const CasoRegistro r = registros().value(nome);
        Cadastro &reg = r.instancia();
        r.preenche();
        QVERIFY(reg.Grava(env->dono(), Gravacao::Inclui));
        const qint64 chave = maiorChave(reg);
        ListView lista;
        reg.PreparaLista(&lista);

        reg.DefinePesquisa(r.achaPesquisa);
        QVERIFY(reg.Lista(&lista, ModoLista::Pesquisa));
        QCOMPARE(lista.count(), 1);
        QCOMPARE(lista.row(0).key(), chave);

        reg.DefinePesquisa(r.naoAchaPesquisa);
        QVERIFY(reg.Lista(&lista, ModoLista::Pesquisa));
        QCOMPARE(lista.count(), 0);

        reg.Lista(&lista, ModoLista::Todos);
        // The full listing must hold every table row, with no internal-error message along the
        // way.
        QCOMPARE(lista.count(), contagem(reg));
        QVERIFY(env->dialogs.messageTexts().filter("Houve um erro").isEmpty());
    }

    // A body inserted without a key is numbered by the database. With an empty name, the search
    // lists every body, and the expected order puts the new one after the two fixture bodies.
    void emptySearchListsEveryNamedRow()
    {
        TestEnv::exec("INSERT INTO Orgao (ORGAO) VALUES ('Saúde')");
        ListView lista;
        gOrgao().Orgao.clear();
        gOrgao().Lista_Orgao(&lista, ModoLista::Pesquisa);
        QCOMPARE(lista.columnTexts(1), QStringList({"Secretaria d'Água", "Secretaria de Obras", "Saúde"}));
    }

    // Clause 2 points at type 99999, which does not exist. Only clause 1 may appear: column 2 is
    // its description and column 4 its term.
    void rowsWithoutTheirParentAreNotListed()
    {
        // Clause and type whose parents are gone stay in their tables but not in the lists.
        TestEnv::exec("INSERT INTO Inciso (ID, TIPO, DESCRICAO, PRAZO) VALUES (1, 70000, 'visível', 5),"
                      " (2, 99999, 'órfão', 5)");
        ListView lista;
        gInciso().Lista_Inciso(&lista);
        QCOMPARE(lista.columnTexts(2), QStringList({"visível"}));
        QCOMPARE(lista.columnTexts(4), QStringList({"5"}));
    }

    // Dropping the view the allocation list reads from makes the listing fail. The row added
    // beforehand must be gone, and the error box names Lista_Adiantamento as its place.
    void listFailureShowsErrorBox()
    {
        TestEnv::exec("DROP VIEW Sel_Dotacao");
        ListView lista;
        lista.addRow({"velha"});
        QVERIFY(!gDotacao().Lista_Dotacao(&lista, ModoLista::Todos));
        QCOMPARE(lista.count(), 0);
        const auto m = env->dialogs.lastMessage();
        QVERIFY(m.text.startsWith("Houve um erro interno:"));
        QVERIFY(m.text.endsWith(" / Função Lista_Adiantamento"));
    }

    // Existing keys from the fixture, one per register whose load-by-key operation is called by
    // name.
    void loadByKeyOfMissingRowClearsAndTells_data()
    {
        // clang-format off
        QTest::addColumn<QString>("nome");
        QTest::addColumn<qint64>("existente");
        QTest::newRow("cExecutor::CarregaList") << "cExecutor" << qint64(9);
        QTest::newRow("cTomador::CarregaList") << "cTomador" << qint64(5000000000);
        QTest::newRow("cTipos::Envia_dados") << "cTipos" << qint64(70000);
        QTest::newRow("cOrgao::Envia_dados") << "cOrgao" << qint64(40000);
        // clang-format on
    }
    // CarregaList reads its key from Ordem and shows its own message. Envia_dados returns a
    // Resultado that Avisa_Leitura turns into the message.
    void loadByKeyOfMissingRowClearsAndTells()
    {
        QFETCH(QString, nome);
        QFETCH(qint64, existente);
        // The operations under their given names; Envia_dados shows nothing
        // and its caller tells the user.
        QWidget *dono = env->dono();
        const QString origem = QStringLiteral("Função Envia_dados");
        const QMap<QString, std::function<bool(qint64)>> carrega = {
            {"cExecutor", [dono](qint64 k) { gExecutor().Ordem = k; return gExecutor().CarregaList(dono); }},
            {"cTomador", [dono](qint64 k) { gTomador().Ordem = k; return gTomador().CarregaList(dono); }},
            {"cTipos", [=](qint64 k) { return Avisa_Leitura(dono, gTipos().Envia_dados(k), k, origem); }},
            {"cOrgao", [=](qint64 k) { return Avisa_Leitura(dono, gOrgao().Envia_dados(k), k, origem); }},
        };
        Cadastro &reg = registros().value(nome).instancia();
        QVERIFY(carrega[nome](existente));
        QCOMPARE(reg.Chave(), existente);
        // At least one column must hold text after a good load. That way the clearing check after
        // the miss proves something.
        bool algumTexto = false;
        for (const QString &c : reg.Colunas())
            algumTexto = algumTexto || !reg.ValorDe(c).toString().isEmpty();
        QVERIFY(algumTexto);
        QVERIFY(env->dialogs.messages().isEmpty());

        // 31999 is in no table. Every column must come back empty, "0" or "false", with the
        // not-found message naming that key.
        QVERIFY(!carrega[nome](31999));
        for (const QString &c : reg.Colunas()) {
            const QVariant v = reg.ValorDe(c);
            QVERIFY2(v.toString().isEmpty() || v.toString() == "0" || v.toString() == "false",
                     qPrintable(c + " kept " + v.toString()));
        }
        QCOMPARE(env->dialogs.lastMessage().text,
                 QStringLiteral("O registro 31999 não foi encontrado: ele pode ter sido excluído."));
    }

    // Loads the fixture servant, then one whose document columns are NULL. The NULLs must come
    // back as empty strings, not as the previous servant's values.
    void servantNumbersForTheRequisition()
    {
        // What the requisition windows read after choosing a servant and an authoriser.
        TestEnv::exec("INSERT INTO Tomador (ID, NOME1, CARGO, RG1, CPF1, ATIVO) VALUES (2, 'Sem Números', NULL, NULL, NULL, 1)");
        gTomador().Ordem = 5000000000;
        QVERIFY(gTomador().CarregaList(env->dono()));
        QCOMPARE(QStringList({gTomador().RG, gTomador().CPF, gTomador().Cargo}),
                 QStringList({"MG-5", "555.666.777-88", "Motorista"}));
        gTomador().Ordem = 2;
        QVERIFY(gTomador().CarregaList(env->dono()));
        QCOMPARE(QStringList({gTomador().RG, gTomador().CPF, gTomador().Cargo}), QStringList({"", "", ""}));
        QCOMPARE(gTipos().Envia_dados(70000), Resultado::Feito);
        // The term comes back as stored text, leading zero included.
        QCOMPARE(gTipos().Prazo, QStringLiteral("05 dias"));
    }

    // A type's term is its leading whole number of days; the deadline of
    // an advance is its withdrawal date that many calendar days on, and
    // there is none without a withdrawal date or a number of days.
    void daysOfTermAndDeadline_data()
    {
        // clang-format off
        QTest::addColumn<QString>("prazo");
        QTest::addColumn<int>("dias");  // -1: none
        QTest::addColumn<QDate>("retirada");
        QTest::addColumn<QDate>("fechar");  // invalid: none
        // Worked cases: from the 10th of a 31-day month, 30 days is 21 to the month's end plus 9,
        // the 9th of the next month. 120 days is 21+30+31+30 = 112, plus 8 more.
        const QDate marco(2014, 3, 10);
        QTest::newRow("05 dias") << "05 dias" << 5 << marco << QDate(2014, 3, 15);
        QTest::newRow("30 dias") << "30 dias" << 30 << marco << QDate(2014, 4, 9);
        QTest::newRow("120 dias") << "120 dias" << 120 << marco << QDate(2014, 7, 8);
        // A leading blank is skipped before the number is read.
        QTest::newRow("blank first") << " 7 dias" << 7 << marco << QDate(2014, 3, 17);
        QTest::newRow("into the next year") << "05 dias" << 5 << QDate(2026, 12, 29) << QDate(2027, 1, 3);
        // A leap year, so five days from the 26th pass the 29th and land on the 2nd.
        QTest::newRow("over a leap day") << "05 dias" << 5 << QDate(2028, 2, 26) << QDate(2028, 3, 2);
        QTest::newRow("no withdrawal") << "05 dias" << 5 << QDate() << QDate();
        QTest::newRow("no number") << "dias" << -1 << marco << QDate();
        QTest::newRow("empty") << "" << -1 << marco << QDate();
        // Three digits are read and five are not, so a longer leading number gives no days at all.
        QTest::newRow("five digits") << "12345 dias" << -1 << marco << QDate();
        // clang-format on
    }
    // value_or(-1) turns "no days" into the data column's -1. Fechar_Em gives an invalid date
    // wherever either input is missing.
    void daysOfTermAndDeadline()
    {
        QFETCH(QString, prazo);
        QFETCH(int, dias);
        QFETCH(QDate, retirada);
        QFETCH(QDate, fechar);
        QCOMPARE(cTipos::Dias_Prazo(prazo).value_or(-1), dias);
        QCOMPARE(cTipos::Fechar_Em(prazo, retirada), fechar);
    }
};

QTEST_MAIN(TstCadastros)
#include "tst_cadastros.moc"
