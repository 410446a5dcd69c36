/*
 * Drives the goods and the services requisition windows through clicks and typing on a freshly
 * seeded database, then checks three things: the enabled state of the controls, the rows stored in
 * the tables through SQL, and the dialogs and PDFs that the test environment records. Each generic
 * test has a `_data` function that calls `porJanela`, which makes one row per window, or one per
 * window and variant. `abre` reads that row, builds and shows the window, and returns its `Janela`
 * description, whose callbacks fill in and check the kind's own fields. `init` gives every test a
 * new seeded `TestEnv`, and `cleanup` deletes the window before resetting it. Answers to questions
 * must be queued in `env->dialogs.answers` before the click that asks them.
 */
#include "core/platform/database/Database.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/routines/AbreBD.h"
#include "requisitions/cProdutos.h"
#include "requisitions/cServicos.h"
#include "requisitions/frmProdutos.h"
#include "requisitions/frmServico.h"
#include "support/Controles.h"
#include "support/Faults.h"
#include "support/PdfTools.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextCursor>

#include <functional>

// The goods and the services requisition windows, driven as a user drives
// them on the demo rows: every generic case runs once per window.

namespace {

// Describes one window kind to the generic tests. `cria` returns a new window that the test then
// holds in `w` and deletes in cleanup. `tabela` is the table that the SQL helpers read, and
// `maisNova` is also the number of demo rows, keyed 1 to `maisNova`.
struct Janela
{
    std::function<QWidget *()> cria;
    // Returns the record object shared with the window; `modos` reads its `Percorrendo` flag
    // before and after the window closes.
    std::function<cPedido &()> registro;
    QString tabela;
    qint64 maisNova = 0;  // the newest demo requisition
    // Types the kind's own part of a new requisition...
    std::function<void(QWidget *)> preenche;
    // ... and checks it as stored (a text that is "" when it is right).
    std::function<QString(qint64)> confere;
};

// Returns a plain `QWidget` so that `estado` can ask `isEnabled` of buttons and frames alike.
QWidget *ctl(QWidget *w, const QString &nome)
{
    return controle(w, nome);
}

QDate data(QWidget *w)
{
    return controle<QDateEdit>(w, "dtpdata")->date();
}

// Which controls are enabled: Cancel, Excluir, Gravar, Incluir, Alterar,
// Imprimir | "<<", ">>" | the data frame.
QString estado(QWidget *w)
{
    QString s;
    // Command1_0 to Command1_5, one digit each, '1' when enabled, in the order listed above.
    for (int i = 0; i < 6; ++i)
        s += ctl(w, QStringLiteral("Command1_%1").arg(i))->isEnabled() ? u'1' : u'0';
    s += u'|';
    for (int i = 0; i < 2; ++i)
        s += ctl(w, QStringLiteral("Command4_%1").arg(i))->isEnabled() ? u'1' : u'0';
    s += u'|';
    s += ctl(w, "Frame3")->isEnabled() ? u'1' : u'0';
    return s;
}

// While browsing, Excluir, Incluir, Alterar, Imprimir and both steps are on, and Cancel, Gravar
// and the data frame are off.
const QString Navegando = QStringLiteral("010111|11|0");
// While editing, only Cancel, Gravar and the data frame are on, so the steps cannot leave an
// unsaved requisition.
const QString Editando = QStringLiteral("101000|00|1");
// The same as browsing except that Cancel is also enabled.
const QString AposExcluir = QStringLiteral("110111|11|0");

// Only the key is bound as a parameter; the table and column names are spliced into the text, so
// they must be fixed names from this file. `exclui` relies on a missing row reading as an empty
// string.
QString valor(const QString &tabela, const QString &coluna, qint64 item)
{
    return TestEnv::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE ITEM = ?").arg(coluna, tabela), {item}).toString();
}

QStringList linhasPdf(const QString &pdf)
{
    return PdfTools::lines(pdf);
}

int contagem(const QString &tabela)
{
    // Compared with `maisNova` to prove that a refused or failed action added or removed no row.
    return TestEnv::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).toInt();
}

// Builds a new map on every call. `QMap` orders its keys, so the frmProdutos rows come before the
// frmServico rows in every data table.
QMap<QString, Janela> janelas()
{
    QMap<QString, Janela> j;
    j["frmProdutos"] = {
        [] { return new frmProdutos; }, []() -> cPedido & { return gProdutos(); }, "Produtos", 3,
        [](QWidget *w) {
            // Padded on purpose: `confere` expects the stored text trimmed, as "Cola branca 1 kg"
            // and "12".
            escreve(w, "Text2_0", "  Cola branca 1 kg ");
            escreve(w, "Text3_0", " 12");
            escreve(w, "Text2_9", "Tesoura sem ponta");
            escreve(w, "Text3_9", "1 cx");
        },
        [](qint64 item) -> QString {
            QSqlQuery r = TestEnv::exec(
                "SELECT PRODUTO1, QUANT1, PRODUTO10, QUANT10, PRODUTO2 IS NULL, QUANT2 FROM Produtos WHERE ITEM = ?",
                {item});
            // A missing row is reported as the text "no row", so the test fails with a readable
            // reason.
            if (!r.next())
                return "no row";
            const QStringList v = {r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                                   r.value(3).toString(), r.value(4).toString(), r.value(5).toString()};
            // Item 2 is left untouched, and its expected values show that its product is stored as
            // a non-NULL value ("0" for IS NULL) and its quantity as empty text.
            const QStringList esperado = {"Cola branca 1 kg", "12", "Tesoura sem ponta", "1 cx", "0", ""};
            // An empty string means a match; otherwise the actual values, joined with " | ",
            // become the failure message.
            return v == esperado ? QString() : v.join(" | ");
        }};
    // Two demo rows. The description is expected with its leading and trailing blanks and newlines
    // trimmed and the blank line between its two lines kept.
    j["frmServico"] = {
        [] { return new frmServico; }, []() -> cPedido & { return gServicos(); }, "Servicos", 2,
        [](QWidget *w) { escreve(w, "Text", "\n  Pintura da fachada.\n\nTroca das lâmpadas queimadas.  \n"); },
        [](qint64 item) -> QString {
            const QString s = valor("Servicos", "SERVICOS", item);
            return s == "Pintura da fachada.\n\nTroca das lâmpadas queimadas." ? QString() : s;
        }};
    return j;
}

}  // namespace

class TestJanelasPedido : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // `QPointer` reads null if the window is destroyed elsewhere, so the delete in cleanup then
    // does nothing.
    QPointer<QWidget> w;

    // Uses `QFETCH` on the "janela" column, so it works only in tests whose data comes from
    // `porJanela`; the sheet tests build their windows directly.
    Janela abre()
    {
        QFETCH(QString, janela);
        const Janela j = janelas().value(janela);
        w = j.cria();
        w->show();
        return j;
    }

    // With the default single empty variant, rows are named only by the window; with variants,
    // rows are named like "frmProdutos, recusado".
    void porJanela(const QStringList &variantes = {QString()})
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("variante");
        for (const QString &nome : janelas().keys())
            for (const QString &v : variantes)
                QTest::newRow(qPrintable(v.isEmpty() ? nome : nome + ", " + v)) << nome << v;
    }

    // Incluir and the common fields of a new requisition, typed.
    void novo(const Janela &j, const QString &requisitante = "  Fulano de Tal ")
    {
        // Incluir first, so the fields are open for typing. The padded texts let the checks prove
        // that the stored values are trimmed.
        clica(w, "Command1_3");
        controle<QDateEdit>(w, "dtpdata")->setDate(QDate(2026, 3, 5));
        escreve(w, "txtrequisitante", requisitante);
        escreve(w, "txtlocal", " Sala 2 ");
        escreve(w, "txtjustifica", " Uso diário ");
        j.preenche(w);
    }

private slots:
    void init()
    {
        // Every test starts from the seeded demo rows, so no test sees another's changes. Any
        // modal dialog that is not otherwise answered returns 0.
        env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true});
        env->dialogs.onModal = [](QDialog *) { return 0; };
    }
    void cleanup()
    {
        // The window is deleted before the environment it was opened in is reset.
        delete w;
        w = nullptr;
        env.reset();
    }

    void modos_data() { porJanela(); }
    void modos()
    {
        const Janela j = abre();
        QCOMPARE(estado(w), Navegando);
        // The window opens on the newest requisition, shown padded to four digits: 3 becomes
        // "0003".
        QCOMPARE(texto(w, "mskprocesso"), QString::number(j.maisNova).rightJustified(4, '0'));

        clica(w, "Command1_3");  // Incluir
        QCOMPARE(estado(w), Editando);
        QVERIFY(ctl(w, "mskprocesso")->isEnabled());
        // Incluir clears the key and the fields and, unlike Alterar, leaves the key editable.
        QCOMPARE(texto(w, "mskprocesso"), "");
        QCOMPARE(texto(w, "txtrequisitante"), "");
        QCOMPARE(data(w), QDate(2026, 12, 12));

        clica(w, "Command1_0");  // Cancel: the newest again
        QCOMPARE(estado(w), Navegando);
        // Read as a number, so the check does not depend on whether Cancel shows the key padded.
        QCOMPARE(texto(w, "mskprocesso").toLongLong(), j.maisNova);

        clica(w, "Command1_4");  // Alterar
        QCOMPARE(estado(w), Editando);
        QVERIFY(!ctl(w, "mskprocesso")->isEnabled());
        // Queued before the click, because Gravar asks for confirmation and a No must leave the
        // window still editing.
        env->dialogs.answers << Msg::No;
        clica(w, "Command1_2");  // Gravar, answered No
        QCOMPARE(estado(w), Editando);

        clica(w, "Command1_0");
        env->dialogs.answers << Msg::No;
        clica(w, "Command1_1");  // Excluir, answered No
        QCOMPARE(estado(w), AposExcluir);
        // Answering No to Excluir keeps every row, yet the state becomes `AposExcluir` and the key
        // field turns read-only.
        QCOMPARE(contagem(j.tabela), int(j.maisNova));
        QVERIFY(controle<QLineEdit>(w, "mskprocesso")->isReadOnly());

        // OK closes the window, which forgets the rows it read.
        QVERIFY(j.registro().Percorrendo());
        // Command3 is the OK button; after it, the shared record no longer reports that it is
        // browsing.
        clica(w, "Command3");
        QVERIFY(!w->isVisible());
        QVERIFY(!j.registro().Percorrendo());
    }

    // The justification takes 200 characters in the goods window and any
    // length in the services window; an item's description 100.
    void limites_data() { porJanela(); }
    void limites()
    {
        QFETCH(QString, janela);
        const Janela j = abre();
        clica(w, "Command1_3");
        auto *justifica = controle<QPlainTextEdit>(w, "txtjustifica");
        // 250 characters set at once: the goods window keeps 200, the services window keeps all
        // 250.
        justifica->setPlainText(QString(250, u'j'));
        QCOMPARE(justifica->toPlainText().size(), janela == "frmProdutos" ? 200 : 250);
        if (janela == "frmProdutos") {
            auto *descricao = controle<QPlainTextEdit>(w, "Text2_0");
            descricao->setFocus();
            // 98 characters typed, then "xyz" typed at the start. The limit of 100 lets in only
            // "xy", so the text reads "xy" followed by the 98 a's.
            QTest::keyClicks(descricao, QString(98, u'a'));
            descricao->moveCursor(QTextCursor::Start);
            QTest::keyClicks(descricao, "xyz");
            QCOMPARE(descricao->toPlainText(), "xy" + QString(98, u'a'));
            QCOMPARE(controle<QLineEdit>(w, "Text3_0")->maxLength(), 4);
        }
        QCOMPARE(controle<QLineEdit>(w, "txtlocal")->maxLength(), 35);
    }

    // A table that cannot be read is told when the window opens.
    void tabelaIlegivel_data() { porJanela(); }
    void tabelaIlegivel()
    {
        QFETCH(QString, janela);
        // Dropping the table makes the first read fail when the window opens.
        TestEnv::exec("DROP TABLE " + janelas().value(janela).tabela);
        abre();
        // The error message ends with the name of the loading routine, and the key stays empty.
        QVERIFY2(env->dialogs.lastMessage().text.endsWith("/ Função Carrega_registros"),
                 qPrintable(env->dialogs.lastMessage().text));
        QCOMPARE(texto(w, "mskprocesso"), "");
    }

    // ">>" goes to the older requisitions, "<<" to the newer; each end tells and stays.
    void passos_data() { porJanela(); }
    void passos()
    {
        const Janela j = abre();
        QStringList vistos{texto(w, "mskprocesso")};
        // `maisNova` clicks on ">>" from the newest. The last click hits the end and stays, so
        // with 3 rows `vistos` is 0003, 0002, 0001, 0001.
        for (qint64 i = 0; i < j.maisNova; ++i) {
            clica(w, "Command4_1");
            vistos << texto(w, "mskprocesso");
            // Each step also loads the requisition's own fields, checked against the table for the
            // key shown.
            QCOMPARE(texto(w, "txtrequisitante"), valor(j.tabela, "REQUISITANTE", vistos.last().toLongLong()));
        }
        QStringList esperado;
        for (qint64 k = j.maisNova; k >= 1; --k)
            esperado << QString::number(k).rightJustified(4, '0');
        esperado << esperado.last();
        QCOMPARE(vistos, esperado);
        // The end is told once, by the last click only, with a single OK button.
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Você chegou ao fim do arquivo"});
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::OKOnly);

        env->dialogs.clear();
        // `maisNova` clicks back from 0001 reach the newest after `maisNova - 1` clicks, so only
        // the last click meets the start.
        for (qint64 i = 0; i < j.maisNova; ++i)
            clica(w, "Command4_0");
        QCOMPARE(texto(w, "mskprocesso").toLongLong(), j.maisNova);
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Você chegou no inicio do arquivo"});
        QCOMPARE(estado(w), Navegando);
    }

    void inclui_data() { porJanela(); }
    void inclui()
    {
        const Janela j = abre();
        novo(j);
        env->dialogs.answers << Msg::Yes;
        clica(w, "Command1_2");
        // The confirmation comes first, and after the Yes the "saved" notice follows.
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        const qint64 nova = j.maisNova + 1;
        // Right after saving, the key is shown unpadded, for example "4" rather than "0004".
        QCOMPARE(texto(w, "mskprocesso"), QString::number(nova));  // as the new key, plain
        QCOMPARE(estado(w), Navegando);
        QCOMPARE(valor(j.tabela, "REQUISITANTE", nova), "Fulano de Tal");
        QCOMPARE(valor(j.tabela, "LOCAL", nova), "Sala 2");
        QCOMPARE(valor(j.tabela, "JUSTIFICATIVA", nova), "Uso diário");
        // Dates are stored as ISO text.
        QCOMPARE(valor(j.tabela, "DATA", nova), "2026-03-05");
        QCOMPARE(j.confere(nova), QString());

        // The next step reads the requisitions again: from the new newest, one older.
        clica(w, "Command4_1");
        // One step older from the new key reaches the former newest, padded again, which shows
        // that the rows were read afresh.
        QCOMPARE(texto(w, "mskprocesso"), QString::number(j.maisNova).rightJustified(4, '0'));
        clica(w, "Command4_0");
        QCOMPARE(texto(w, "mskprocesso"), QString::number(nova).rightJustified(4, '0'));
        QCOMPARE(texto(w, "txtrequisitante"), "Fulano de Tal");
    }

    // A refused or failed insert stores nothing and keeps the window as
    // typed, the user's date too, ready to try again.
    void incluiNaoGrava_data() { porJanela({"recusado", "falhou"}); }
    void incluiNaoGrava()
    {
        QFETCH(QString, variante);
        const Janela j = abre();
        novo(j);
        std::unique_ptr<Faults::ExclusiveLock> trava;
        if (variante == "falhou") {
            // A short busy timeout with an exclusive lock on the database file makes the write
            // fail quickly after the Yes, instead of waiting.
            Database::setBusyTimeout(200);
            trava = std::make_unique<Faults::ExclusiveLock>(gCaminhoBanco());
            env->dialogs.answers << Msg::Yes;
        } else {
            env->dialogs.answers << Msg::No;
        }
        clica(w, "Command1_2");
        // The lock is released right after the click, so the retry below can write.
        trava.reset();
        if (variante == "falhou") {
            // The failure is told in a warning whose text contains "em uso".
            QCOMPARE(env->dialogs.lastMessage().title, "Aviso");
            QVERIFY2(env->dialogs.lastMessage().text.contains("em uso"), qPrintable(env->dialogs.lastMessage().text));
        }
        QCOMPARE(contagem(j.tabela), int(j.maisNova));
        QCOMPARE(estado(w), Editando);
        QCOMPARE(data(w), QDate(2026, 3, 5));
        // The requester is kept exactly as typed, blanks included, so nothing was trimmed or
        // reset.
        QCOMPARE(texto(w, "txtrequisitante"), "  Fulano de Tal ");

        // The retry stores the requisition under the next key, `maisNova + 1`, with the date the
        // user typed.
        env->dialogs.answers << Msg::Yes;
        clica(w, "Command1_2");
        QCOMPARE(valor(j.tabela, "DATA", j.maisNova + 1), "2026-03-05");
        QCOMPARE(j.confere(j.maisNova + 1), QString());
    }

    // The requester and the place are required; blanks only are no text.
    void obrigatorios_data() { porJanela({"requisitante", "local"}); }
    void obrigatorios()
    {
        QFETCH(QString, variante);
        const Janela j = abre();
        // Three blanks stand for an empty requester; in the "local" variant a valid requester is
        // typed so that only the place is missing.
        novo(j, variante == "requisitante" ? "   " : "Fulano");
        if (variante == "local")
            escreve(w, "txtlocal", "   ");
        clica(w, "Command1_2");
        const auto m = env->dialogs.lastMessage();
        QCOMPARE(m.text, variante == "requisitante" ? "Informe o nome do requisitante !!" : "Informe aonde foi usado !!");
        QCOMPARE(m.flags, Msg::Exclamation);
        QCOMPARE(m.title, "Aviso");
        // Only the validation message appears: no confirmation is asked when a required field is
        // blank.
        QCOMPARE(env->dialogs.messages().size(), 1);
        QCOMPARE(contagem(j.tabela), int(j.maisNova));
        QCOMPARE(estado(w), Editando);
    }

    void altera_data() { porJanela({"sim", "não"}); }
    void altera()
    {
        QFETCH(QString, variante);
        const bool sim = variante == "sim";
        const Janela j = abre();
        const QString antes = valor(j.tabela, "REQUISITANTE", j.maisNova);
        // Row 1 is read before the edit to prove that Alterar changes only the row shown.
        const QString outro = valor(j.tabela, "REQUISITANTE", 1);
        clica(w, "Command1_4");
        escreve(w, "txtrequisitante", " Beltrano ");
        env->dialogs.answers << (sim ? Msg::Yes : Msg::No);
        clica(w, "Command1_2");
        QCOMPARE(env->dialogs.messageTexts().first(), "Confirma alteração do registro?");
        QCOMPARE(valor(j.tabela, "REQUISITANTE", j.maisNova), sim ? "Beltrano" : antes);
        QCOMPARE(valor(j.tabela, "REQUISITANTE", 1), outro);
        QCOMPARE(contagem(j.tabela), int(j.maisNova));
        // Answering No leaves the window editing, with the typed change not stored.
        QCOMPARE(estado(w), sim ? Navegando : Editando);
        QCOMPARE(texto(w, "mskprocesso"), QString::number(j.maisNova).rightJustified(4, '0'));
        if (sim) {
            // The next steps read the requisitions again: the alteration is there.
            clica(w, "Command4_1");
            QCOMPARE(texto(w, "mskprocesso"), QString::number(j.maisNova - 1).rightJustified(4, '0'));
            clica(w, "Command4_0");
            QCOMPARE(texto(w, "mskprocesso"), QString::number(j.maisNova).rightJustified(4, '0'));
            QCOMPARE(texto(w, "txtrequisitante"), "Beltrano");
        }
    }

    // The question names the key as the window shows it; the newest is
    // shown afterwards whatever the answer.
    void exclui_data() { porJanela({"sim", "não", "recém-incluído"}); }
    void exclui()
    {
        QFETCH(QString, variante);
        const Janela j = abre();
        // By default the target is one older than the newest, reached below with one ">>".
        qint64 alvo = j.maisNova - 1;
        if (variante == "recém-incluído") {
            novo(j);
            env->dialogs.answers << Msg::Yes;
            clica(w, "Command1_2");
            // The newly stored requisition is deleted while it is still on screen.
            alvo = j.maisNova + 1;
        } else {
            clica(w, "Command4_1");
        }
        env->dialogs.clear();
        env->dialogs.answers << (variante == "não" ? Msg::No : Msg::Yes);
        clica(w, "Command1_1");
        const auto m = env->dialogs.messages().first();
        // The requisition 12 is named 0000/12, also right after it was stored.
        QCOMPARE(m.text, QStringLiteral("Confirma exclusão deste item? - 0000/%1").arg(alvo, 2, 10, QChar('0')));
        QCOMPARE(m.flags, Msg::YesNo | Msg::Question);
        QCOMPARE(m.title, "Aviso");
        // The row is gone unless the answer was No.
        QCOMPARE(valor(j.tabela, "ITEM", alvo).isEmpty(), variante != "não");
        // The newest shown afterwards is the new row only if it was kept; in every other case it
        // is the seeded newest.
        const qint64 maisNova = variante == "não" && alvo > j.maisNova ? alvo : j.maisNova;
        QCOMPARE(texto(w, "mskprocesso"), QString::number(maisNova).rightJustified(4, '0'));
        QCOMPARE(estado(w), AposExcluir);
    }

    // Keys of 64 bits are shown, stepped through, printed and deleted.
    void chaveGrande_data() { porJanela(); }
    void chaveGrande()
    {
        QFETCH(QString, janela);
        const Janela j = janelas().value(janela);
        // A key above the 32-bit range, newer than every demo row, so the window opens on it.
        TestEnv::exec(QStringLiteral("INSERT INTO %1 (ITEM, DATA, REQUISITANTE, LOCAL) VALUES (5000000000, "
                                     "'2026-12-10', 'Grande', 'Depósito')")
                          .arg(j.tabela));
        abre();
        // All ten digits are shown, with no padding to cut them.
        QCOMPARE(texto(w, "mskprocesso"), "5000000000");
        clica(w, "Command4_1");
        // One step older and one back must reload this same row by its 64-bit key.
        clica(w, "Command4_0");
        QCOMPARE(texto(w, "txtrequisitante"), "Grande");
        clica(w, "Command1_5");
        QCOMPARE(env->dialogs.printed.size(), 1);
        QVERIFY(PdfTools::text(env->dialogs.printed.first()).contains("Grande"));
        env->dialogs.answers << Msg::Yes;
        clica(w, "Command1_1");
        // Here the last two digits come after the slash and the rest come before it, so 5000000000
        // gives "50000000/00".
        QCOMPARE(env->dialogs.messages().first().text, "Confirma exclusão deste item? - 50000000/00");
        // After the Yes the big row is gone, leaving only the demo rows.
        QCOMPARE(contagem(j.tabela), int(j.maisNova));
    }

    // With no requisition the fields are empty and nothing can be altered,
    // stepped, deleted or printed.
    void vazia_data() { porJanela(); }
    void vazia()
    {
        QFETCH(QString, janela);
        TestEnv::exec("DELETE FROM " + janelas().value(janela).tabela);
        abre();
        QCOMPARE(texto(w, "mskprocesso"), "");
        QCOMPARE(texto(w, "txtrequisitante"), "");
        clica(w, "Command1_4");
        clica(w, "Command4_0");
        clica(w, "Command4_1");
        QCOMPARE(estado(w), Navegando);
        // Alterar and both steps do nothing on an empty table, and no dialog is shown at all.
        QVERIFY(env->dialogs.shown.isEmpty());
        clica(w, "Command1_1");
        clica(w, "Command1_5");
        // Excluir and Imprimir each tell the user, in a critical message, to pick an item.
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Informe um item !!!", "Informe um item !!!"}));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Critical);
        QCOMPARE(env->dialogs.lastMessage().title, "Aviso");
        QVERIFY(env->dialogs.printed.isEmpty());
    }

    // The goods sheet: the head with the justification as text, the ten
    // rows with their quantities as "0000", the boxes to tick, the
    // signatures; neither the key nor the date.
    void folhaProdutos()
    {
        // Key 77 is newer than the demo rows, so the window opens on it and prints it.
        TestEnv::exec("INSERT INTO Produtos (ITEM, DATA, REQUISITANTE, LOCAL, JUSTIFICATIVA, PRODUTO1, QUANT1, "
                      "PRODUTO2, QUANT2, PRODUTO10, QUANT10) VALUES (77, '2026-12-11', 'Ana Paula', 'Almoxarifado', "
                      "'20261205', 'Cimento CP II, saco de 50 kg', '7', 'Areia média', '1 cx', 'Cal hidratada', '')");
        w = new frmProdutos;
        w->show();
        clica(w, "Command1_5");
        QCOMPARE(env->dialogs.printed.size(), 1);
        // The last dialog shown is the print dialog itself, with no preview before it.
        QCOMPARE(env->dialogs.shown.last().kind, "print");  // the print dialog, no preview
        const QString pdf = env->dialogs.printed.first();
        const QStringList l = linhasPdf(pdf);
        const QString t = l.join('\n');
        QCOMPARE(PdfTools::pageCount(pdf), 1);
        for (const char *esperado : {"PREFEITURA MUNICIPAL DE VILAMORENA", "DISPONIBILIDADE DE MERCADORIAS EM ESTOQUE",
                                     "QUANT", "DESCRIÇÃO", "DISPONÍVEL", "Data da Verificação:",
                                     "Assinatura do Requisitante", "Assinatura do Responsável do Almoxarifado"})
            QVERIFY2(t.contains(QString::fromUtf8(esperado)), esperado);
        QVERIFY(t.contains(QRegularExpression("Requisitante:\\s+Ana Paula")));
        QVERIFY(t.contains(QRegularExpression("Utilizado em:\\s+Almoxarifado")));
        // "20261205" would look like a date or number, yet it is printed as stored.
        QVERIFY(t.contains(QRegularExpression("Justificativa:\\s+20261205")));  // text, no number picture
        // Row numbers have two digits, a numeric quantity is padded to four ("7" becomes "0007"),
        // and a tick box follows each description.
        QVERIFY(t.contains(QRegularExpression("01\\s+0007\\s+Cimento CP II, saco de 50 kg\\s+\\(\\s+\\) SIM")));
        // A quantity that is not a number, such as "1 cx", is printed as it is.
        QVERIFY(t.contains(QRegularExpression("02\\s+1 cx\\s+Areia média")));
        QVERIFY(t.contains(QRegularExpression("10\\s+Cal hidratada")));
        // Exactly one "SIM" box per row, all ten rows, empty rows included.
        QCOMPARE(t.count("SIM"), 10);
        // Neither the key, padded, nor the date in day/month/year form appears on the sheet.
        QVERIFY(!t.contains("0077"));
        QVERIFY(!t.contains("11/12/2026"));

        // A print dialog that is cancelled prints nothing and says nothing.
        env->dialogs.printAnswers << false;
        clica(w, "Command1_5");
        QCOMPARE(env->dialogs.printed.size(), 1);
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    // The services sheet: the same head, the services under their band,
    // wrapped across the page, paragraph by paragraph, then the footer.
    void folhaServicos()
    {
        const QString longo = QStringLiteral(
            "Primeiro parágrafo: revisão completa do telhado do bloco B, com a troca das telhas quebradas, a limpeza "
            "das calhas e dos condutores, a vedação dos rufos junto à caixa d'água e a verificação do madeiramento, "
            "que deve ser substituído onde houver cupim ou podridão, tudo conforme o laudo da engenharia municipal.");
        const QString servicos = longo + "\n\nSegundo parágrafo curto.\nTerceira linha fim.";
        TestEnv::exec("INSERT INTO Servicos (ITEM, DATA, REQUISITANTE, LOCAL, JUSTIFICATIVA, SERVICOS) VALUES "
                      "(88, '2026-12-11', 'Marcos', 'Escola', 'Goteiras', ?)",
                      {servicos});
        w = new frmServico;
        w->show();
        clica(w, "Command1_5");
        QCOMPARE(env->dialogs.printed.size(), 1);
        const QString pdf = env->dialogs.printed.first();
        const QStringList l = linhasPdf(pdf);
        const QString t = l.join('\n');
        QCOMPARE(PdfTools::pageCount(pdf), 1);
        for (const char *esperado : {"PREFEITURA MUNICIPAL DE VILAMORENA", "PRESTAÇÃO DE SERVIÇOS",
                                     "DESCRIÇÃO DO SERVIÇO", "Data da Autorização:", "Assinatura do Requisitante",
                                     "Ass. do Responsável pelo Almoxarifado"})
            QVERIFY2(t.contains(QString::fromUtf8(esperado)), esperado);
        QVERIFY(t.contains(QRegularExpression("Justificativa:\\s+Goteiras")));

        // Every word of the long paragraph is there, in order, over several lines.
        const qsizetype primeira = l.indexOf(QRegularExpression("Primeiro parágrafo.*"));
        const qsizetype ultima = l.indexOf(QRegularExpression(".*engenharia municipal\\."));
        QVERIFY(primeira >= 0);
        QVERIFY2(ultima > primeira + 1, qPrintable(t));
        QString juntos = l.mid(primeira, ultima - primeira + 1).join(' ');
        // Joining those lines and collapsing the whitespace must give back the paragraph, so
        // wrapping lost and repeated no word.
        QCOMPARE(juntos.simplified(), longo.simplified());
        // The line breaks stay; the footer comes after the text.
        QCOMPARE(l.value(ultima + 1), "Segundo parágrafo curto.");
        QCOMPARE(l.value(ultima + 2), "Terceira linha fim.");
        QVERIFY(l.indexOf(QRegularExpression("Data da Autorização.*")) > ultima + 2);
    }

    // A description of 120 lines goes on to the next pages whole, each
    // line once and in order, the signatures after its last line.
    void folhaServicosLonga()
    {
        QStringList servicos;
        // 120 numbered lines, each distinct, so order and duplicates can be checked.
        for (int i = 1; i <= 120; ++i)
            servicos << QStringLiteral("%1. Troca da lâmpada do poste %1 da avenida principal.").arg(i);
        TestEnv::exec("INSERT INTO Servicos (ITEM, DATA, REQUISITANTE, LOCAL, JUSTIFICATIVA, SERVICOS) VALUES "
                      "(88, '2026-12-11', 'Marcos', 'Iluminação pública', 'Lâmpadas queimadas', ?)",
                      {servicos.join(u'\n')});
        w = new frmServico;
        w->show();
        clica(w, "Command1_5");
        QCOMPARE(env->dialogs.printed.size(), 1);
        const QString pdf = env->dialogs.printed.first();
        const int paginas = PdfTools::pageCount(pdf);
        // The page count is printed on failure.
        QVERIFY2(paginas >= 3, qPrintable(QString::number(paginas)));
        const QStringList l = linhasPdf(pdf);
        QStringList lidas;
        for (const QString &linha : l) {
            if (linha.contains(QStringLiteral("Troca da lâmpada")))
                lidas << linha;
        }
        // Equal lists mean that each line appears once, in order, unsplit across pages.
        QCOMPARE(lidas, servicos);
        QVERIFY(l.indexOf(QRegularExpression("Data da Autorização.*")) > l.indexOf(servicos.last()));
        // The signature line is on the last page, whose number is the page count.
        QVERIFY(PdfTools::text(pdf, paginas).contains(QStringLiteral("Assinatura do Requisitante")));
    }

    // The records read and write their columns by name, whatever the
    // order of the table's columns.
    void colunasPorNome()
    {
        TestEnv::exec("DROP TABLE Produtos");
        TestEnv::exec("DROP TABLE Servicos");
        QString colunas;
        // The columns are created in reverse, QUANT10 first and ITEM last, so reading or writing
        // by position would mix them up.
        for (int i = 10; i >= 1; --i)
            colunas += QStringLiteral("QUANT%1 TEXT, PRODUTO%1 TEXT, ").arg(i);
        TestEnv::exec("CREATE TABLE Produtos (" + colunas
                      + "JUSTIFICATIVA TEXT, LOCAL TEXT, REQUISITANTE TEXT, DATA TEXT, "
                        "ITEM INTEGER PRIMARY KEY AUTOINCREMENT)");
        TestEnv::exec("CREATE TABLE Servicos (SERVICOS TEXT, DATA TEXT, JUSTIFICATIVA TEXT, "
                      "ITEM INTEGER PRIMARY KEY AUTOINCREMENT, LOCAL TEXT, REQUISITANTE TEXT)");
        cProdutos &p = gProdutos();
        p.Data = QDate(2026, 1, 2);
        p.Requisitante = "R";
        p.Localidade = "L";
        p.Justifica = "J";
        for (size_t i = 0; i < cProdutos::Itens; ++i) {
            p.Produto[i] = QStringLiteral("P%1").arg(i + 1);
            p.Quant[i] = QString::number(i + 1);
        }
        cServicos &s = gServicos();
        s.Data = QDate(2026, 1, 3);
        s.Requisitante = "RS";
        s.Localidade = "LS";
        s.Justifica = "JS";
        s.Servicos = "linha 1\nlinha 2";
        // One Yes for each save's confirmation, in the order of the two calls below.
        env->dialogs.answers << Msg::Yes << Msg::Yes;
        QVERIFY(p.Save_produtos(env->dono(), Gravacao::Inclui));
        QVERIFY(s.Save_servicos(env->dono(), Gravacao::Inclui));
        // The new tables start empty, so both inserts get key 1.
        QCOMPARE(valor("Produtos", "PRODUTO7", 1), "P7");
        QCOMPARE(valor("Produtos", "QUANT7", 1), "7");
        QCOMPARE(valor("Produtos", "LOCAL", 1), "L");
        QCOMPARE(valor("Servicos", "SERVICOS", 1), "linha 1\nlinha 2");
        QCOMPARE(valor("Servicos", "REQUISITANTE", 1), "RS");

        // Local records, not the shared ones, so the values must come from the tables through
        // `Inicia_class`.
        cProdutos produto;  // fresh records, read back
        QVERIFY(produto.Inicia_class());
        QCOMPARE(produto.Produto[9], "P10");
        QCOMPARE(produto.Quant[0], "1");
        QCOMPARE(produto.Data, QDate(2026, 1, 2));
        QCOMPARE(produto.Justifica, "J");
        cServicos servico;
        QVERIFY(servico.Inicia_class());
        QCOMPARE(servico.Servicos, "linha 1\nlinha 2");
        QCOMPARE(servico.Localidade, "LS");
    }
};

// Creates the application and runs every private slot as a test, calling `init` before each and
// `cleanup` after.
QTEST_MAIN(TestJanelasPedido)
#include "tst_janelaspedido.moc"
