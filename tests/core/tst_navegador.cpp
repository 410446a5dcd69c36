#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/records/Navegador.h"
#include "support/TestEnv.h"

#include <QTest>

// The record navigator on its own, over a small table of its own: loading
// newest first, stepping with both end messages, the rows of a part of the
// table, the reload after a save, and storing and deleting with the
// standard boxes.

namespace {

// A record that steps through the cards of one group, or of all when no
// group is set.
class cFicha : public Navegador
{
public:
    cFicha()
        : Navegador(QStringLiteral("Ficha"), QStringLiteral("ITEM"))
    {
        LigaChave(&Item);
        Liga(QStringLiteral("GRUPO"), &Grupo);
        Liga(QStringLiteral("NOME"), &Nome);
        Liga(QStringLiteral("DATA"), &Data);
    }
    qint64 Item = 0;
    qint64 Grupo = 0;
    QString Nome;
    QDate Data;
    std::optional<qint64> grupoPercorrido;

protected:
    Condicao CondicaoNavegacao() const override
    {
        if (!grupoPercorrido)
            return {};
        return {QStringLiteral("GRUPO = ?"), {*grupoPercorrido}};
    }
};

const QString Inicio = QStringLiteral("Você chegou no inicio do arquivo");
const QString Fim = QStringLiteral("Você chegou ao fim do arquivo");

void insere(qint64 item, qint64 grupo, const QString &nome)
{
    TestEnv::exec(QStringLiteral("INSERT INTO Ficha (ITEM, GRUPO, NOME, DATA) VALUES (?, ?, ?, '2026-03-05')"),
                  {item, grupo, nome});
}

}  // namespace

class TestNavegador : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // The messages since the last look; an end message that is not a
    // plain box (OK only, no icon, the program's title) is marked.
    QStringList avisos()
    {
        QStringList out;
        for (const ScriptedDialogs::Shown &m : env->dialogs.messages()) {
            const bool fim = m.text == Inicio || m.text == Fim;
            const bool simples = m.flags == Msg::OKOnly && m.title == Dialogs::programTitle();
            out << (fim && !simples ? QStringLiteral("caixa errada: ") + m.text : m.text);
        }
        env->dialogs.clear();
        return out;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        TestEnv::exec(QStringLiteral("CREATE TABLE Ficha (ITEM INTEGER PRIMARY KEY AUTOINCREMENT, GRUPO INTEGER, "
                                     "NOME TEXT, DATA TEXT)"));
        TestEnv::exec(QStringLiteral("CREATE TABLE Anexo (ID INTEGER PRIMARY KEY, FICHA INTEGER REFERENCES Ficha (ITEM))"));
    }
    void cleanup() { env.reset(); }

    // Newest (highest key, 64 bits wide) first; each end tells and stays.
    void passos()
    {
        insere(7, 1, QStringLiteral("sete"));
        insere(5000000000LL, 1, QStringLiteral("cinco bilhões"));
        insere(3, 1, QStringLiteral("três"));
        cFicha f;
        QVERIFY(f.Inicia_class());
        QVERIFY(f.Reg_tem());
        QVERIFY(f.Percorrendo());
        QCOMPARE(f.Item, 5000000000LL);
        QCOMPARE(f.Nome, QStringLiteral("cinco bilhões"));
        QCOMPARE(f.Data, QDate(2026, 3, 5));

        f.Move_proximo(env->dono());
        QCOMPARE(avisos(), QStringList{Inicio});
        QCOMPARE(f.Item, 5000000000LL);

        QStringList vistos;
        for (int i = 0; i < 3; ++i) {
            f.Move_anterior(env->dono());
            vistos << QString::number(f.Item) + u' ' + f.Nome;
        }
        QCOMPARE(vistos, (QStringList{"7 sete", "3 três", "3 três"}));
        QCOMPARE(avisos(), QStringList{Fim});

        f.Move_proximo(env->dono());
        QCOMPARE(f.Item, 7);
        QVERIFY(avisos().isEmpty());
    }

    // With one row both messages come from it; with none the members keep
    // what they held and both steps tell the end.
    void umaOuNenhuma()
    {
        cFicha f;
        f.Item = 99;
        f.Nome = QStringLiteral("antes");
        QVERIFY(f.Inicia_class());
        QVERIFY(!f.Reg_tem());
        QCOMPARE(f.Item, 99);
        QCOMPARE(f.Nome, QStringLiteral("antes"));
        f.Move_proximo(env->dono());
        f.Move_anterior(env->dono());
        QCOMPARE(avisos(), (QStringList{Inicio, Fim}));
        QCOMPARE(f.Nome, QStringLiteral("antes"));

        insere(4, 1, QStringLiteral("quatro"));
        QVERIFY(f.Inicia_class());
        QVERIFY(f.Reg_tem());
        f.Move_proximo(env->dono());
        f.Move_anterior(env->dono());
        QCOMPARE(avisos(), (QStringList{Inicio, Fim}));
        QCOMPARE(f.Item, 4);
    }

    // A record that steps through a part of its table (the sheets of one
    // advance) sees those rows only.
    void parte()
    {
        insere(1, 10, QStringLiteral("a"));
        insere(2, 20, QStringLiteral("b"));
        insere(3, 10, QStringLiteral("c"));
        insere(4, 20, QStringLiteral("d"));
        cFicha f;
        f.grupoPercorrido = 10;
        QVERIFY(f.Inicia_class());
        QCOMPARE(f.Nome, QStringLiteral("c"));
        f.Move_anterior(env->dono());
        QCOMPARE(f.Nome, QStringLiteral("a"));
        f.Move_anterior(env->dono());
        QCOMPARE(avisos(), QStringList{Fim});
        f.grupoPercorrido = 30;
        QVERIFY(f.Inicia_class());
        QVERIFY(!f.Reg_tem());
    }

    // What others change after the load is seen at the next load; after a
    // save of its own the next step loads again and starts from the newest.
    void recarga()
    {
        insere(1, 1, QStringLiteral("um"));
        insere(2, 1, QStringLiteral("dois"));
        insere(3, 1, QStringLiteral("três"));
        cFicha f;
        QVERIFY(f.Inicia_class());
        TestEnv::exec(QStringLiteral("UPDATE Ficha SET NOME = 'mudado' WHERE ITEM = 2"));
        f.Move_anterior(env->dono());
        QCOMPARE(f.Nome, QStringLiteral("dois"));  // as read
        f.Move_anterior(env->dono());
        QCOMPARE(f.Item, 1);

        f.Nome = QStringLiteral("um alterado");
        env->dialogs.answers << Msg::Yes;
        QVERIFY(f.Grava(env->dono(), Gravacao::Altera));
        QVERIFY(!f.Percorrendo());
        f.Move_anterior(env->dono());  // loads (3 is the newest), then one older
        QVERIFY(f.Percorrendo());
        QCOMPARE(f.Item, 2);
        QCOMPARE(f.Nome, QStringLiteral("mudado"));

        f.Limpa();
        f.Nome = QStringLiteral("novo");
        env->dialogs.answers << Msg::Yes;
        QVERIFY(f.Grava(env->dono(), Gravacao::Inclui));
        QCOMPARE(f.Item, 4);
        f.Move_proximo(env->dono());  // loads: the new row is the newest
        QCOMPARE(f.Item, 4);
        QVERIFY(avisos().contains(Inicio));

        // A load that fails changes nothing and leaves the error to the caller.
        TestEnv::exec(QStringLiteral("DROP TABLE Anexo"));
        TestEnv::exec(QStringLiteral("DROP TABLE Ficha"));
        QVERIFY(!f.Inicia_class());
        QVERIFY(Err::pending());
        QCOMPARE(f.Item, 4);
        Err::clear();
    }

    void grava_data()
    {
        // clang-format off
        QTest::addColumn<int>("modo");
        QTest::addColumn<qint64>("chave");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("gravou");
        QTest::addColumn<QString>("palavra");  // the box after the answer
        QTest::addColumn<QString>("nomeGravado");
        QTest::newRow("inclui") << int(Gravacao::Inclui) << qint64(0) << Msg::Yes << true << "Registro Salvo!"
                                << "novo";
        QTest::newRow("inclui, não") << int(Gravacao::Inclui) << qint64(0) << Msg::No << false << "" << "";
        QTest::newRow("altera") << int(Gravacao::Altera) << qint64(8) << Msg::Yes << true << "Registro Alterado!"
                                << "novo";
        QTest::newRow("altera, não") << int(Gravacao::Altera) << qint64(8) << Msg::No << false << "" << "oito";
        QTest::newRow("altera o que não há") << int(Gravacao::Altera) << qint64(9) << Msg::Yes << false
                                             << "Erro n°: 3021" << "oito";
        // clang-format on
    }
    void grava()
    {
        QFETCH(int, modo);
        QFETCH(qint64, chave);
        QFETCH(int, resposta);
        QFETCH(bool, gravou);
        QFETCH(QString, palavra);
        QFETCH(QString, nomeGravado);
        insere(8, 1, QStringLiteral("oito"));
        cFicha f;
        QVERIFY(f.Inicia_class());
        f.Item = chave;
        f.Nome = QStringLiteral("novo");
        env->dialogs.answers << resposta;
        QCOMPARE(f.Grava(env->dono(), Gravacao(modo)), gravou);
        QCOMPARE(f.Percorrendo(), !gravou);
        const auto m = env->dialogs.messages();
        QCOMPARE(m.first().text, Gravacao(modo) == Gravacao::Inclui ? QStringLiteral("Confirma inclusão do novo registro?") : QStringLiteral("Confirma alteração do registro?"));
        QCOMPARE(m.first().flags, Msg::YesNo | Msg::Question);
        QCOMPARE(m.first().title, QStringLiteral("Aviso"));
        QCOMPARE(m.size(), palavra.isEmpty() ? 1 : 2);
        if (!palavra.isEmpty())
            QVERIFY2(m.last().text.startsWith(palavra), qPrintable(m.last().text));
        const qint64 alvo = Gravacao(modo) == Gravacao::Inclui ? 9 : 8;
        QCOMPARE(TestEnv::scalar(QStringLiteral("SELECT NOME FROM Ficha WHERE ITEM = ?"), {alvo}).toString(),
                 nomeGravado);
        if (Gravacao(modo) == Gravacao::Inclui && gravou)
            QCOMPARE(f.Item, 9);
    }

    // A row stepped to whose name holds Windows-1252 bytes (not valid
    // UTF-8), and an empty text: the alteration of another column goes
    // through and leaves the name's bytes as they were; a row of such bytes
    // changed meanwhile is still refused.
    void textNotValidUtf8()
    {
        TestEnv::exec(QStringLiteral("INSERT INTO Ficha (ITEM, GRUPO, NOME, DATA) VALUES "
                                     "(7, 1, CAST(X'4A6FE36F' AS TEXT), NULL), (8, 1, CAST(X'5061E77561' AS TEXT), '')"));
        cFicha f;
        QVERIFY(f.Inicia_class());
        QCOMPARE(f.Item, 8);
        f.Grupo = 2;
        env->dialogs.answers << Msg::Yes;
        QVERIFY(f.Grava(env->dono(), Gravacao::Altera));
        // (an empty text where a date belongs is no date: stored as none)
        QCOMPARE(TestEnv::rows(QStringLiteral("SELECT GRUPO, hex(NOME), quote(DATA) FROM Ficha WHERE ITEM = 8")),
                 QStringList{"2|5061E77561|NULL"});

        QVERIFY(f.Inicia_class());
        f.Move_anterior(env->dono());
        QCOMPARE(f.Item, 7);
        TestEnv::exec(QStringLiteral("UPDATE Ficha SET NOME = CAST(X'4A6FE56F' AS TEXT) WHERE ITEM = 7"));
        f.Grupo = 3;
        env->dialogs.answers << Msg::Yes;
        QVERIFY(!f.Grava(env->dono(), Gravacao::Altera));
        QCOMPARE(TestEnv::rows(QStringLiteral("SELECT GRUPO, hex(NOME) FROM Ficha WHERE ITEM = 7")),
                 QStringList{"1|4A6FE56F"});
    }

    void exclui_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("chave");
        QTest::addColumn<bool>("anexo");
        QTest::addColumn<bool>("excluiu");
        QTest::addColumn<QString>("palavra");
        QTest::newRow("excluído") << qint64(8) << false << true << "Se o registro não for excluido da listagem,";
        QTest::newRow("não há") << qint64(9) << false << false << "O registro 0009 não foi encontrado";
        QTest::newRow("outro aponta") << qint64(8) << true << false << "Erro n°";
        // clang-format on
    }
    void exclui()
    {
        QFETCH(qint64, chave);
        QFETCH(bool, anexo);
        QFETCH(bool, excluiu);
        QFETCH(QString, palavra);
        insere(8, 1, QStringLiteral("oito"));
        if (anexo)
            TestEnv::exec(QStringLiteral("INSERT INTO Anexo (ID, FICHA) VALUES (1, 8)"));
        env->dialogs.onModal = [](QDialog *) { return 0; };
        cFicha f;
        QVERIFY(f.Inicia_class());
        f.Item = chave;
        QCOMPARE(f.Exclui(env->dono()), excluiu);
        QCOMPARE(f.Percorrendo(), !excluiu);
        const bool progresso = std::any_of(env->dialogs.shown.cbegin(), env->dialogs.shown.cend(),
                                           [](const ScriptedDialogs::Shown &s) { return s.kind == "modal"; });
        QCOMPARE(progresso, excluiu);
        QVERIFY2(env->dialogs.lastMessage().text.startsWith(palavra), qPrintable(env->dialogs.lastMessage().text));
        QCOMPARE(TestEnv::scalar(QStringLiteral("SELECT COUNT(*) FROM Ficha")).toInt(), excluiu ? 0 : 1);
    }
};

QTEST_MAIN(TestNavegador)
#include "tst_navegador.moc"
