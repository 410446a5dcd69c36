#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "support/TestEnv.h"
#include "trips/cTransporte.h"

#include <QTest>

// The transport-sheet record over the demo rows: the advance 00978/26
// (97826) has the sheets 0001 to 0003, numbered 1 to 3 within it; sheet
// 0001 has the line 0001 (18/11/2026, 380,40), sheet 0002 the line 0002
// (27/11/2026, 355,10), sheet 0003 none.

namespace {

const QString Inicio = QStringLiteral("Você chegou no inicio do arquivo");
const QString Fim = QStringLiteral("Você chegou ao fim do arquivo");

void folha(qint64 item, qint64 planilha, qint64 empenho)
{
    TestEnv::exec("INSERT INTO IdentificaTransp (ITEM, PLANILHA, PROCESSO, DATA, MOTIVO) VALUES (?, ?, ?, '2026-12-01', 'M')",
                  {item, planilha, empenho});
}

void item(qint64 planilha, const QString &dataIso, const QString &razao, qint64 unidades)
{
    TestEnv::exec("INSERT INTO ItensTransp (IDENT_TRANSP, DATADOC, RAZAO, DOCUMENTO, VALOR) VALUES (?, ?, ?, 'NF', ?)",
                  {planilha, dataIso, razao, unidades});
}

QStringList folhas(qint64 empenho)
{
    return TestEnv::rows("SELECT ITEM, PLANILHA, DATA, DESTINO, \"VEÍCULO\", HSAIDA, HCHEGADA, MOTIVO "
                         "FROM IdentificaTransp WHERE PROCESSO = ? ORDER BY ITEM",
                         {empenho});
}

QStringList itens()
{
    return TestEnv::rows("SELECT IDENTIFICA, IDENT_TRANSP, DATADOC, RAZAO, DOCUMENTO, VALOR FROM ItensTransp "
                         "ORDER BY IDENTIFICA");
}

// A new sheet of the advance, with blanks around its texts.
void novaFolha(cTransporte &t, qint64 empenho)
{
    t.processo = empenho;
    t.Planilha = 99;  // what the window proposed: the record numbers it itself
    t.Data = QDate(2026, 12, 10);
    t.Destino = QStringLiteral(" Barbacena ");
    t.Locali = QStringLiteral("Oficina\n");
    t.Veiculo = QStringLiteral(" Caminhão ");
    t.Placa = QStringLiteral("HMT-2J47");
    t.HSAIDA = 45795;
    t.HCHEGADA = 45990;
    t.Motorista = QStringLiteral("Sebastião");
    t.Acompanhante = QString();
    t.Obs = QString();
    t.Motivo = QStringLiteral("  Revisão.  ");
}

}  // namespace

class TstCTransporte : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    QStringList avisos()
    {
        const QStringList out = env->dialogs.messageTexts();
        env->dialogs.clear();
        return out;
    }

private slots:
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true}); }
    void cleanup() { env.reset(); }

    // The sheets of one advance newest first, each end told; another
    // advance's sheets are not stepped through. A line loaded meanwhile
    // keeps its document date apart from the sheet's date.
    void stepsThroughTheSheetsOfOneAdvanceNewestFirst()
    {
        folha(10, 1, 78326);
        cTransporte t;
        t.processo = 97826;
        QVERIFY(t.Inicia_class());
        QVERIFY(t.Reg_tem());
        QCOMPARE(t.Item, 3);
        QCOMPARE(t.Planilha, 3);
        QCOMPARE(t.Data, QDate(2026, 12, 4));
        QCOMPARE(t.Veiculo, QStringLiteral("Caminhão basculante MB 1718"));
        QCOMPARE(t.HSAIDA, 45603);
        QCOMPARE(t.HCHEGADA, 45795);

        t.Move_proximo(env->dono());
        QCOMPARE(avisos(), QStringList{Inicio});
        QCOMPARE(t.Item, 3);
        QList<qint64> vistos;
        for (int i = 0; i < 3; ++i) {
            t.Move_anterior(env->dono());
            vistos << t.Item;
        }
        QCOMPARE(vistos, (QList<qint64>{2, 1, 1}));
        QCOMPARE(avisos(), QStringList{Fim});
        t.Move_proximo(env->dono());
        QCOMPARE(t.Item, 2);
        QCOMPARE(t.Data, QDate(2026, 11, 27));

        QCOMPARE(t.Envia_item(1), Resultado::Feito);
        QCOMPARE(t.DataDoc, QDate(2026, 11, 18));
        QCOMPARE(t.Razao, QStringLiteral("AUTO POSTO TREVO LTDA"));
        QCOMPARE(t.Valor, Money::fromUnits(3804000));
        QCOMPARE(t.Data, QDate(2026, 11, 27));  // the sheet's date as it was
        QCOMPARE(t.Envia_item(99), Resultado::NaoEncontrado);
        QCOMPARE(t.Identifica, 1);

        // An advance without sheets: nothing loaded, both ends told.
        t.processo = 1234526;
        QVERIFY(t.Inicia_class());
        QVERIFY(!t.Reg_tem());
        QCOMPARE(t.Item, 2);
        t.Move_proximo(env->dono());
        t.Move_anterior(env->dono());
        QCOMPARE(avisos(), (QStringList{Inicio, Fim}));
    }

    // A new sheet gets the next number of its own advance, whatever the
    // window proposed; a sheet altered keeps its number. Texts are stored
    // trimmed; a save declined stores nothing and leaves the record as it was.
    void numbersTheSheetsWithinTheirAdvance()
    {
        QCOMPARE(cTransporte::ProximoNumero(97826), 4);
        QCOMPARE(cTransporte::ProximoNumero(78326), 1);
        cTransporte t;
        novaFolha(t, 78326);
        env->dialogs.answers << Msg::No;
        QVERIFY(!t.Save_IdentificaTransp(env->dono(), Gravacao::Inclui));
        QCOMPARE(t.Planilha, 99);
        QCOMPARE(t.Destino, QStringLiteral(" Barbacena "));
        QVERIFY(folhas(78326).isEmpty());
        QCOMPARE(avisos(), QStringList{"Confirma inclusão do novo registro?"});

        QVERIFY(t.Save_IdentificaTransp(env->dono(), Gravacao::Inclui));
        QCOMPARE(avisos(), (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(t.Item, 4);
        QCOMPARE(t.Planilha, 1);
        novaFolha(t, 78326);
        QVERIFY(t.Save_IdentificaTransp(env->dono(), Gravacao::Inclui));
        novaFolha(t, 97826);
        QVERIFY(t.Save_IdentificaTransp(env->dono(), Gravacao::Inclui));
        QCOMPARE(t.Planilha, 4);
        QCOMPARE(folhas(78326), (QStringList{"4|1|2026-12-10|Barbacena|Caminhão|45795|45990|Revisão.", "5|2|2026-12-10|Barbacena|Caminhão|45795|45990|Revisão."}));

        t.Item = 5;
        t.processo = 78326;
        t.Planilha = 2;
        t.HCHEGADA = 46000;
        QVERIFY(t.Save_IdentificaTransp(env->dono(), Gravacao::Altera));
        QCOMPARE(folhas(78326).last(), QStringLiteral("5|2|2026-12-10|Barbacena|Caminhão|45795|46000|Revisão."));
    }

    // Keys beyond 16 bits are stored and read like any other.
    void aSheetWithALargeKey()
    {
        folha(40000, 4, 97826);
        cTransporte t;
        t.processo = 97826;
        QVERIFY(t.Inicia_class());
        QCOMPARE(t.Item, 40000);
        t.Motivo = QStringLiteral("Outro");
        QVERIFY(t.Save_IdentificaTransp(env->dono(), Gravacao::Altera));
        QCOMPARE(TestEnv::scalar("SELECT MOTIVO FROM IdentificaTransp WHERE ITEM = 40000").toString(), "Outro");
    }

    // A line is inserted without a question and altered after one; the
    // lists are by document date, then key, of one sheet or of every sheet
    // of the advance, and their total is rounded to the cent.
    void linesAreStoredAndListed()
    {
        cTransporte t;
        t.Ident_transp = 3;
        t.DataDoc = QDate(2026, 12, 4);
        t.Razao = QStringLiteral("POSTO");
        t.Documento = QStringLiteral("NF 1");
        t.Valor = Money::fromUnits(100050);
        QVERIFY(t.Save_ItensTransp(env->dono(), Gravacao::Inclui));
        QCOMPARE(avisos(), QStringList{"Registro Salvo!"});
        QCOMPARE(t.Identifica, 3);
        t.Valor = Money::fromUnits(40);
        env->dialogs.answers << Msg::No;
        QVERIFY(!t.Save_ItensTransp(env->dono(), Gravacao::Altera));
        QCOMPARE(itens().last(), QStringLiteral("3|3|2026-12-04|POSTO|NF 1|100050"));
        QVERIFY(t.Save_ItensTransp(env->dono(), Gravacao::Altera));
        QCOMPARE(itens().last(), QStringLiteral("3|3|2026-12-04|POSTO|NF 1|40"));
        QCOMPARE(avisos(), (QStringList{"Confirma alteração do registro?", "Confirma alteração do registro?", "Registro Alterado!"}));

        item(2, "2026-11-20", "ANTES", 100);
        item(9, "2026-11-01", "OUTRA FOLHA", 10000);  // a sheet of no advance listed here
        ListView lista;
        QCOMPARE(cTransporte::Lista_Transp(&lista, cTransporte::Itens::DaPlanilha, 2), Money::fromUnits(3551100));
        QCOMPARE(lista.columnTexts(0), (QStringList{"0004", "0002"}));
        QCOMPARE(cTransporte::Lista_Transp(&lista, cTransporte::Itens::DoEmpenho, 97826),
                 Money::fromUnits(7355100));  // 735,514
        QCOMPARE(lista.columnTexts(0), (QStringList{"0001", "0004", "0002", "0003"}));
        QCOMPARE(lista.columnTexts(1), (QStringList{"18/11/2026", "20/11/2026", "27/11/2026", "04/12/2026"}));
        QCOMPARE(lista.columnTexts(2).last(), QStringLiteral("POSTO"));
        QCOMPARE(lista.columnTexts(4).last(), QStringLiteral("0,00"));

        // 10,005 and 0,004 make 10,01.
        folha(20, 1, 1234526);
        item(20, "2026-12-01", "A", 100050);
        item(20, "2026-12-01", "B", 40);
        QCOMPARE(cTransporte::Lista_Transp(&lista, cTransporte::Itens::DaPlanilha, 20), Money::fromUnits(100100));
    }

    // Deleting a sheet leaves its lines, which its old key still finds;
    // deleting a line deletes that line only.
    void deletingASheetLeavesItsLines()
    {
        cTransporte t;
        t.Item = 1;
        QVERIFY(t.Del_transporte(env->dono()));
        QCOMPARE(env->dialogs.lastMessage().text,
                 QStringLiteral("Se o registro não for excluido da listagem,\nserá porque tem algum outro cadastro\n"
                                "ligado a ele. Operação concluida !!!!!!"));
        QCOMPARE(folhas(97826).size(), 2);
        ListView lista;
        QCOMPARE(cTransporte::Lista_Transp(&lista, cTransporte::Itens::DaPlanilha, 1), Money::fromUnits(3804000));
        QVERIFY(!t.Del_transporte(env->dono()));  // gone already: told, nothing deleted

        t.Identifica = 2;
        QVERIFY(t.Del_ItensTransp(env->dono()));
        QCOMPARE(itens(), QStringList{"1|1|2026-11-18|AUTO POSTO TREVO LTDA|NF 11802|3804000"});
    }
};

QTEST_MAIN(TstCTransporte)
#include "tst_ctransporte.moc"
