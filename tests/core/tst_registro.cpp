#include "advances/processes/cRequisicao.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/records/Registro.h"
#include "core/routines/AbreBD.h"
#include "support/Faults.h"
#include "support/TestEnv.h"

#include <QTest>

#include <limits>

// The record layer over a table of every kind of column, and over the
// requisitions, whose key the program gives.

namespace {

// A record of every member type the tables hold.
class Ficha : public Registro
{
public:
    Ficha()
        : Registro(QStringLiteral("Ficha"), QStringLiteral("ID"))
    {
        LigaChave(&ID);
        Liga(QStringLiteral("NUMERO"), &Numero);
        Liga(QStringLiteral("TEXTO"), &Texto);
        Liga(QStringLiteral("ATIVO"), &Ativo);
        Liga(QStringLiteral("DATA"), &Data);
        Liga(QStringLiteral("HORA"), &Hora);
        Liga(QStringLiteral("VALOR"), &Valor);
    }
    qint64 ID = 0;
    qint64 Numero = 0;
    QString Texto;
    bool Ativo = false;
    QDate Data;
    QTime Hora;
    Money Valor;
    int alteracoes = 0;

protected:
    void Alterado() override { ++alteracoes; }
};

// The values of a Ficha, as a row of cases.
struct Valores
{
    qint64 numero;
    QString texto;
    bool ativo;
    QDate data;
    QTime hora;
    qint64 unidades;
    bool operator==(const Valores &) const = default;
};

// The stored row, column by column, as text ("NULL" for null).
QStringList gravado(qint64 id)
{
    QSqlQuery q = TestEnv::exec("SELECT NUMERO, TEXTO, ATIVO, DATA, HORA, VALOR FROM Ficha WHERE ID = ?", {id});
    QStringList out;
    if (!q.next())
        return out;
    for (int i = 0; i < 6; ++i)
        out << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
    return out;
}

}  // namespace

Q_DECLARE_METATYPE(Valores)

class TstRegistro : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        TestEnv::exec("CREATE TABLE Ficha (ID INTEGER PRIMARY KEY AUTOINCREMENT, NUMERO INTEGER, TEXTO TEXT, "
                      "ATIVO INTEGER, DATA TEXT, HORA TEXT, VALOR INTEGER)");
    }
    void cleanup() { env.reset(); }

    void everyTypeStoredAndReadBack_data()
    {
        // clang-format off
        QTest::addColumn<Valores>("valores");
        QTest::addColumn<QStringList>("armazenado");
        QTest::newRow("every value")
            << Valores{5000000000, "Conceição d'Ávila", true, QDate(2026, 2, 28), QTime(7, 5), 12345678}
            << QStringList{"5000000000", "Conceição d'Ávila", "1", "2026-02-28", "07:05", "12345678"};
        QTest::newRow("negative amount, late hour")
            << Valores{-3, "", false, QDate(1999, 12, 31), QTime(23, 59), -15000}
            << QStringList{"-3", "", "0", "1999-12-31", "23:59", "-15000"};
        QTest::newRow("no date and no time are NULL") << Valores{0, "x", false, QDate(), QTime(), 0}
                                                      << QStringList{"0", "x", "0", "NULL", "NULL", "0"};
        // clang-format on
    }
    void everyTypeStoredAndReadBack()
    {
        QFETCH(Valores, valores);
        QFETCH(QStringList, armazenado);
        Ficha f;
        f.Numero = valores.numero;
        f.Texto = valores.texto;
        f.Ativo = valores.ativo;
        f.Data = valores.data;
        f.Hora = valores.hora;
        f.Valor = Money::fromUnits(valores.unidades);
        f.ID = 777;  // never written: the database numbers the row
        const std::optional<qint64> chave = f.Insere();
        QVERIFY2(chave, qPrintable(Err::description()));
        QVERIFY(*chave != 777);
        QCOMPARE(f.ID, *chave);
        QCOMPARE(gravado(*chave), armazenado);

        Ficha lida;
        QCOMPARE(lida.Le(*chave), Resultado::Feito);
        QCOMPARE(lida.ID, *chave);
        QCOMPARE((Valores{lida.Numero, lida.Texto, lida.Ativo, lida.Data, lida.Hora, lida.Valor.units()}), valores);
        QCOMPARE(lida.Valor.isNegative(), valores.unidades < 0);
        // The typed values the windows copy in and out.
        QCOMPARE(lida.ValorDe(QStringLiteral("DATA")), QVariant(valores.data));
        QCOMPARE(lida.ValorDe(QStringLiteral("VALOR")).value<Money>(), Money::fromUnits(valores.unidades));
        QVERIFY(!lida.ValorDe(QStringLiteral("NADA")).isValid());
    }

    void nullsAndEmptyTextsReadAsNothing()
    {
        TestEnv::exec("INSERT INTO Ficha (ID, NUMERO, TEXTO, ATIVO, DATA, HORA, VALOR) "
                      "VALUES (1, NULL, NULL, NULL, NULL, NULL, NULL), (2, 4, 'a', 1, '', '', 10)");
        Ficha f;
        f.Numero = 9;
        f.Texto = "velho";
        f.Ativo = true;
        f.Data = QDate(2026, 1, 1);
        f.Hora = QTime(1, 1);
        f.Valor = Money::fromReais(5);
        QCOMPARE(f.Le(1), Resultado::Feito);
        QCOMPARE(f.Numero, 0);
        QCOMPARE(f.Texto, QString());
        QVERIFY(!f.Ativo);
        QVERIFY(!f.Data.isValid());
        QVERIFY(!f.Hora.isValid());
        QVERIFY(f.Valor.isZero());
        // An empty text in a date or time column is no date and no time.
        QCOMPARE(f.Le(2), Resultado::Feito);
        QVERIFY(!f.Data.isValid());
        QVERIFY(!f.Hora.isValid());
        QCOMPARE(f.Valor.units(), 10);
    }

    void valuesSetByColumnName()
    {
        Ficha f;
        QVERIFY(f.DefineValor("DATA", "2026-03-01"));
        QVERIFY(f.DefineValor("HORA", QTime(8, 30)));
        QVERIFY(f.DefineValor("VALOR", QVariant::fromValue(Money::fromCents(-250))));
        QVERIFY(f.DefineValor("NUMERO", QVariant::fromValue<qint64>(5000000000)));
        QVERIFY(!f.DefineValor("NADA", 1));
        QCOMPARE(f.Data, QDate(2026, 3, 1));
        QCOMPARE(f.Hora, QTime(8, 30));
        QCOMPARE(f.Valor, Money::fromCents(-250));
        QCOMPARE(f.Numero, 5000000000);
        QCOMPARE(f.Colunas(), (QStringList{"NUMERO", "TEXTO", "ATIVO", "DATA", "HORA", "VALOR"}));
        f.Limpa();
        QVERIFY(!f.Data.isValid() && !f.Hora.isValid() && f.Valor.isZero() && f.Numero == 0);
    }

    void updateDeleteExistsAndMissingKeys()
    {
        Ficha f;
        f.Texto = "primeiro";
        QVERIFY(f.Insere());
        const qint64 chave = f.ID;
        QCOMPARE(f.Existe(chave), std::optional<bool>(true));
        QCOMPARE(f.Existe(chave + 1), std::optional<bool>(false));

        f.Texto = "alterado";
        f.Data = QDate(2026, 12, 12);
        QVERIFY(f.Atualiza());
        QCOMPARE(gravado(chave).mid(1, 1), QStringList{"alterado"});
        QCOMPARE(gravado(chave).at(3), QStringLiteral("2026-12-12"));
        f.Data = QDate();
        QVERIFY(f.Atualiza());
        QCOMPARE(gravado(chave).at(3), QStringLiteral("NULL"));

        // A key without a row: the update fails with 3021, the read empties.
        f.ID = chave + 50;
        QVERIFY(!f.Atualiza());
        QCOMPARE(Err::number(), int(ErrorNumber::NoCurrentRecord));
        Err::clear();
        f.Texto = "sobra";
        QCOMPARE(f.Le(chave + 50), Resultado::NaoEncontrado);
        QCOMPARE(f.Texto, QString());
        QCOMPARE(f.Apaga(), Resultado::NaoEncontrado);

        f.ID = chave;
        QCOMPARE(f.alteracoes, 3);  // the insert and two updates; nothing else changed a row
        QCOMPARE(f.Apaga(), Resultado::Feito);
        QCOMPARE(f.alteracoes, 4);
        QCOMPARE(f.Existe(chave), std::optional<bool>(false));
        QVERIFY(env->dialogs.messages().isEmpty());  // the record layer shows no box
    }

    // A row whose stored values the members cannot hold as they are (a
    // real where a whole number belongs, an empty text for a date, a flag
    // of 7, an hour the program does not write) is altered all the same:
    // the row is compared with what was read, exactly. A change of the
    // smallest digit by another computer is a change.
    void storedValuesComparedExactly()
    {
        TestEnv::exec("INSERT INTO Ficha (ID, NUMERO, TEXTO, ATIVO, DATA, HORA, VALOR) "
                      "VALUES (1, 2.25, NULL, 7, '', '7:5', 0.1 + 0.2)");
        Ficha f;
        QCOMPARE(f.Le(1), Resultado::Feito);
        QCOMPARE(f.Numero, 2);
        QVERIFY(!f.Data.isValid());
        f.Texto = "alterado";
        QVERIFY2(f.Atualiza(), qPrintable(Err::description()));
        QCOMPARE(gravado(1), (QStringList{"2", "alterado", "1", "NULL", "NULL", "0"}));

        TestEnv::exec("UPDATE Ficha SET VALOR = 0.1 + 0.2 WHERE ID = 1");
        QCOMPARE(f.Le(1), Resultado::Feito);
        {
            Faults::OtherComputer outro(Database::path());
            QVERIFY(outro.exec("UPDATE Ficha SET VALOR = 0.3 WHERE ID = 1"));
        }
        f.Texto = "de novo";
        QVERIFY(!f.Atualiza());
        QCOMPARE(Err::number(), int(ErrorNumber::RecordChanged));
        Err::clear();
        QCOMPARE(gravado(1).at(1), QString("alterado"));
    }

    // A text that is not valid UTF-8 (Windows-1252 bytes that an older
    // program or another tool left), which the driver reads with
    // replacement characters: the row alters like any other, its bytes
    // compared with the bytes read. Retyped, the text is stored as typed;
    // left as read while another column alters, it keeps its bytes; changed
    // elsewhere into other bytes that read the same, the change is seen.
    void textNotValidUtf8_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("guardado");   // TEXTO as stored
        QTest::addColumn<QString>("digitado");      // typed in its place; null: kept as read
        QTest::addColumn<QByteArray>("doOutro");    // TEXTO stored meanwhile elsewhere; null: none
        QTest::addColumn<bool>("altera");
        QTest::addColumn<QByteArray>("depois");     // TEXTO stored at the end
        QTest::newRow("retyped") << QByteArray("Secretaria de Sa\xfa" "de P\xfa" "blica")
                                 << QString("Secretaria de Saúde Pública") << QByteArray() << true
                                 << QString("Secretaria de Saúde Pública").toUtf8();
        QTest::newRow("kept while another column alters") << QByteArray("Concei\xe7\xe3o d'\xc1vila") << QString()
                                                          << QByteArray() << true
                                                          << QByteArray("Concei\xe7\xe3o d'\xc1vila");
        QTest::newRow("an empty text kept") << QByteArray("") << QString() << QByteArray() << true << QByteArray("");
        QTest::newRow("valid text kept") << QString("Pública").toUtf8() << QString() << QByteArray() << true
                                         << QString("Pública").toUtf8();
        QTest::newRow("changed elsewhere, reads the same") << QByteArray("P\xfa" "blica") << QString("Pública")
                                                           << QByteArray("P\xe9" "blica") << false
                                                           << QByteArray("P\xe9" "blica");
        QTest::newRow("changed elsewhere, kept here") << QByteArray("P\xfa" "blica") << QString()
                                                      << QByteArray("P\xe9" "blica") << false
                                                      << QByteArray("P\xe9" "blica");
        // clang-format on
    }
    void textNotValidUtf8()
    {
        QFETCH(QByteArray, guardado);
        QFETCH(QString, digitado);
        QFETCH(QByteArray, doOutro);
        QFETCH(bool, altera);
        QFETCH(QByteArray, depois);
        const auto comoTexto = [](const QByteArray &bytes) {
            return QStringLiteral("CAST(X'%1' AS TEXT)").arg(QString::fromLatin1(bytes.toHex()));
        };
        TestEnv::exec(QStringLiteral("INSERT INTO Ficha (ID, NUMERO, TEXTO) VALUES (1, 5, %1)").arg(comoTexto(guardado)));
        Ficha f;
        QCOMPARE(f.Le(1), Resultado::Feito);
        if (!doOutro.isNull()) {
            Faults::OtherComputer outro(Database::path());
            QVERIFY(outro.exec(QStringLiteral("UPDATE Ficha SET TEXTO = %1 WHERE ID = 1").arg(comoTexto(doOutro))));
        }
        if (!digitado.isNull())
            f.Texto = digitado;
        f.Numero = 9;
        QCOMPARE(f.Atualiza(), altera);
        QCOMPARE(Err::number(), altera ? 0 : int(ErrorNumber::RecordChanged));
        Err::clear();
        QSqlQuery q = TestEnv::exec("SELECT hex(TEXTO), typeof(TEXTO), NUMERO FROM Ficha WHERE ID = 1");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString::fromLatin1(depois.toHex().toUpper()));
        QCOMPARE(q.value(1).toString(), QString("text"));
        QCOMPARE(q.value(2).toLongLong(), altera ? 9 : 5);
        // Altered, the record alters the row again from what it wrote.
        if (altera) {
            f.Numero = 10;
            QVERIFY2(f.Atualiza(), qPrintable(Err::description()));
        }
    }

    // Some columns only: the others keep what is stored; the row must
    // still be as read all the same.
    void someColumnsOnly()
    {
        Ficha f;
        f.Texto = "primeiro";
        f.Numero = 5;
        QVERIFY(f.Insere());
        f.Texto = "não vai";
        f.Numero = 6;
        QVERIFY(f.Atualiza({"NUMERO"}));
        QCOMPARE(gravado(f.ID).mid(0, 2), (QStringList{"6", "primeiro"}));
        f.Texto = "primeiro";
        f.Numero = 7;
        QVERIFY(f.Atualiza());  // what it wrote is what it knows of the row
        TestEnv::exec("UPDATE Ficha SET TEXTO = 'outro' WHERE ID = ?", {f.ID});
        // (the same connection stands for another computer here)
        f.Numero = 8;
        QVERIFY(!f.Atualiza({"NUMERO"}));
        QCOMPARE(Err::number(), int(ErrorNumber::RecordChanged));
        Err::clear();
        QVERIFY(!f.Atualiza({"NAOHA"}));
        QCOMPARE(Err::number(), int(ErrorNumber::ItemNotFound));
        Err::clear();
    }

    // An amount that overflowed is no figure: neither an insert nor an
    // update writes it, and error 6 is left for the caller.
    void anOverflowedAmountIsNeverStored()
    {
        Ficha f;
        f.Texto = "certo";
        f.Valor = Money::fromReais(1);
        QVERIFY(f.Insere());
        const qint64 chave = f.ID;
        f.Valor = Money::fromUnits(std::numeric_limits<qint64>::max()) + Money::fromUnits(1);
        f.Texto = "errado";
        QVERIFY(!f.Atualiza());
        QCOMPARE(Err::number(), int(ErrorNumber::Overflow));
        QVERIFY(Err::description().contains("VALOR"));
        Err::clear();
        QVERIFY(!f.Insere());
        QCOMPARE(Err::number(), int(ErrorNumber::Overflow));
        Err::clear();
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM Ficha").toInt(), 1);
        QCOMPARE(gravado(chave).at(1), QStringLiteral("certo"));
        QCOMPARE(f.alteracoes, 1);
    }

    // A stored amount that is no amount (another tool's text or blob) is
    // read unreadable and never written over a value: an alteration of the
    // other columns leaves it as stored, and the row must still hold it; an
    // insertion of it, or an alteration of a row this record did not read,
    // is refused with error 13 for the caller, writing nothing.
    void anUnreadableAmountIsKeptNeverWritten_data()
    {
        // clang-format off
        QTest::addColumn<QString>("valor");  // the SQL the other tool wrote
        QTest::newRow("text") << "'abc'";
        QTest::newRow("text nan") << "'nan'";
        QTest::newRow("blob") << "x'0102'";
        // clang-format on
    }
    void anUnreadableAmountIsKeptNeverWritten()
    {
        QFETCH(QString, valor);
        TestEnv::exec(QStringLiteral("INSERT INTO Ficha (ID, TEXTO, VALOR) VALUES (1, 'lido', %1)").arg(valor));
        const QVariant guardado = TestEnv::scalar("SELECT quote(VALOR) FROM Ficha WHERE ID = 1");
        Ficha f;
        QCOMPARE(f.Le(1), Resultado::Feito);
        QVERIFY(f.Valor.isUnreadable());
        f.Texto = "alterado";
        QVERIFY2(f.Atualiza(), qPrintable(Err::description()));
        QCOMPARE(gravado(1).at(1), QStringLiteral("alterado"));
        QCOMPARE(TestEnv::scalar("SELECT quote(VALOR) FROM Ficha WHERE ID = 1"), guardado);

        // Given a value, it is written like any other.
        f.Valor = Money::fromCents(9735);
        QVERIFY(f.Atualiza());
        QCOMPARE(gravado(1).at(5), QStringLiteral("973500"));

        Ficha outra;
        outra.Valor = Money::unreadable();
        QVERIFY(!outra.Insere());
        QCOMPARE(Err::number(), int(ErrorNumber::TypeMismatch));
        QVERIFY(Err::description().contains("VALOR"));
        Err::clear();
        outra.ID = 1;
        QVERIFY(!outra.Atualiza());  // never read: nothing to keep
        QCOMPARE(Err::number(), int(ErrorNumber::TypeMismatch));
        Err::clear();
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM Ficha").toInt(), 1);
        QCOMPARE(gravado(1).at(5), QStringLiteral("973500"));
    }

    void failuresArePendingInErr()
    {
        Fecha_Banco();
        Ficha f;
        QCOMPARE(f.Le(1), Resultado::Falhou);
        QVERIFY(!f.Insere());
        QCOMPARE(f.Existe(1), std::nullopt);
        QCOMPARE(Err::number(), int(ErrorNumber::ObjectClosed));
        QCOMPARE(f.alteracoes, 0);
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void requisitionKeyGivenByTheProgram()
    {
        TestEnv::exec("INSERT INTO Orgao (IDORGAO, ORGAO) VALUES (1, 'Saúde')");
        TestEnv::exec("INSERT INTO Executor (ORDEM, IDORGAO, NOME) VALUES (1, 1, 'Helena')");
        TestEnv::exec("INSERT INTO Tomador (ID, NOME1) VALUES (1, 'Ana')");
        TestEnv::exec("INSERT INTO Tipos (SEQUENCIA, IDORGAO, TIPO) VALUES (1, 1, 'Viagens')");
        cRequisicao r;
        r.Seq = 32814;  // 0328/14: beyond 16 bits
        r.Data = QDate(2014, 5, 2);
        r.Orgao = 1;
        r.Tomador = 1;
        r.Finalidade = 1;
        r.Valor = Money::fromCents(123456);
        r.Justificativa = "Viagem a Belo Horizonte";
        QCOMPARE(r.Insere(), std::optional<qint64>(32814));
        QCOMPARE(TestEnv::scalar("SELECT VALOR FROM Requisicao WHERE SEQ = 32814").toLongLong(), 12345600);
        QCOMPARE(TestEnv::scalar("SELECT DATA FROM Requisicao WHERE SEQ = 32814").toString(), QString("2014-05-02"));

        // The same number again is refused by the key, and nothing changes.
        r.Justificativa = "outra";
        QVERIFY(!r.Insere());
        QCOMPARE(Err::constraint(), Err::Constraint::Unique);
        QVERIFY2(Err::description().startsWith("O banco de dados recusou a gravação porque já existe um registro"),
                 qPrintable(Err::description()));
        Err::clear();

        cRequisicao lida;
        QCOMPARE(lida.Le(32814), Resultado::Feito);
        QCOMPARE(lida.Seq, 32814);
        QCOMPARE(lida.Valor, Money::fromCents(123456));
        QCOMPARE(lida.Justificativa, QString("Viagem a Belo Horizonte"));

        // A row that others point at is refused with a description that says so.
        TestEnv::exec("INSERT INTO Adiantamento (EMPENHO, PROCESSO) VALUES (1234514, 32814)");
        QCOMPARE(lida.Apaga(), Resultado::Falhou);
        QCOMPARE(Err::description(),
                 QStringLiteral("O registro não pode ser excluído porque tem algum outro cadastro ligado a ele."));
        QCOMPARE(TestEnv::scalar("SELECT count(*) FROM Requisicao").toInt(), 1);
    }
};

QTEST_MAIN(TstRegistro)
#include "tst_registro.moc"
