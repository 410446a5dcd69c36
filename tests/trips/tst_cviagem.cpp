/*
 * Tests the trip record gViagem() over the demo rows: saving, loading and deleting trips, listing
 * an advance's trips and their expense lines, reading an advance, and the state and city lookups.
 * Each test gets a freshly seeded environment, and every modal dialog closes at once with 0.
 * Save_viagem asks before it writes, so tests queue Msg::No to decline a save and then call it
 * again to accept it.
 */
#include "core/platform/base/Formats.h"
#include "core/platform/lists/ListView.h"
#include "support/TestEnv.h"
#include "trips/cViagem.h"

#include <QComboBox>
#include <QTest>

// The trip record over the demo rows: trips 0001 and 0002 of the advance
// 00951/26 (withdrawn 09/12/2026, deadline 14/12/2026; Luiz Fernando
// Almeida, Viagens), with the lines 0027-0029 (trip 1, 616,00) and
// 0030-0031 (trip 2, 192,50); trip 0003 of 00783/26 has no lines.

namespace {

// Inserts one expense line of the advance for the given trip and returns the new row's key, so the
// tests can tell where it falls in a list. The amount is in units: 10000 is shown as "1,00".
qint64 linha(qint64 empenho, const QString &dataIso, qint64 unidades, qint64 viagem)
{
    return TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM) "
                         "VALUES (?, ?, 'NF 9', 'POSTO', ?, ?)",
                         {empenho, dataIso, unidades, viagem})
        .lastInsertId()
        .toLongLong();
}

// A trip of the advance 00978/26 with every field filled, blanks around the texts.
void preenche(cViagem &v)
{
    v.processo = 97826;
    v.Orgao = " Obras ";
    v.Data_saida = QDate(2026, 12, 14);
    v.Data_chegada = QDate(2026, 12, 15);
    v.Uf = "SP ";
    v.Destino = " Santos ";
    v.Distancia = 660;
    v.Locali = " Porto ";
    v.Veiculo = " Caminhão ";
    v.Placa = " HMT-2J47 ";
    v.HSAIDA = QTime(6, 0);
    v.HCHEGADA = QTime(22, 15);
    v.Motorista = " João ";
    v.Acompanhante = " Pedro / Ana ";
    v.Motivo = " Peças ";
    v.Obs = " ";
}

// The stored trip as one '|'-joined row, or an empty string when no trip has that key, since
// value(0) of an empty list is a default QString.
QString viagem(qint64 item)
{
    return TestEnv::rows("SELECT PROCESSO, PLANILHA, ORGAO, DATA_SAIDA, DATA_CHEGADA, UF, DESTINO, LOCALIDADE, "
                         "DISTANCIA, VEICULO, PLACA, HSAIDA, HCHEGADA, MOTORISTA, PARTICIPANTES, MOTIVO, OBS "
                         "FROM Viagem WHERE ITEM = ?",
                         {item})
        .value(0);
}

}  // namespace

class TstCViagem : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true});
        // The trip window may open modal dialogs; answering 0 lets each test run without waiting
        // on one.
        env->dialogs.onModal = [](QDialog *) { return 0; };
    }
    void cleanup() { env.reset(); }

    void aNewTripIsAskedForNumberedAndStoredTrimmed()
    {
        cViagem &v = gViagem();
        preenche(v);
        env->dialogs.answers << Msg::No;
        // The declined insert stores no row (the seed has three trips), leaves the texts untrimmed
        // and gives no sheet number.
        QVERIFY(!v.Save_viagem(env->dono(), Gravacao::Inclui));
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM Viagem").toInt(), 3);
        QCOMPARE(v.Destino, " Santos ");  // the record as it was
        QCOMPARE(v.Planilha, 0);

        QVERIFY(v.Save_viagem(env->dono(), Gravacao::Inclui));
        QCOMPARE(v.Item, 4);
        // The question appears twice, once for the declined save and once for the accepted one,
        // followed by the success message.
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Confirma inclusão do novo registro?", "Confirma inclusão do novo registro?",
                              "Registro Salvo!"}));
        // The state and the body as typed, the other texts trimmed; the
        // first trip of its advance.
        QCOMPARE(viagem(4), "97826|1| Obras |2026-12-14|2026-12-15|SP |Santos|Porto|660|Caminhão|HMT-2J47|06:00|"
                            "22:15|João|Pedro / Ana|Peças|");

        // The next trip of the same advance is its second.
        preenche(v);
        QVERIFY(v.Save_viagem(env->dono(), Gravacao::Inclui));
        QCOMPARE(v.Item, 5);
        QCOMPARE(TestEnv::scalar("SELECT PLANILHA FROM Viagem WHERE ITEM = 5").toInt(), 2);
    }

    void anAlterationWritesOverTheLoadedTrip()
    {
        cViagem &v = gViagem();
        QCOMPARE(v.Envia_dados(2), Resultado::Feito);
        QCOMPARE(v.Item, 2);
        QCOMPARE(v.Destino, "Juiz de Fora");
        QCOMPARE(v.HSAIDA, QTime(6, 30));
        QCOMPARE(v.Planilha, 2);
        const QString antes = viagem(2);
        v.Distancia = 185;
        env->dialogs.answers << Msg::No;
        // A declined alteration leaves the stored row identical to its text before the change.
        QVERIFY(!v.Save_viagem(env->dono(), Gravacao::Altera));
        QCOMPARE(viagem(2), antes);
        QVERIFY(v.Save_viagem(env->dono(), Gravacao::Altera));
        QCOMPARE(env->dialogs.messageTexts().last(), "Registro Alterado!");
        // Only the distance changes; the trip keeps its sheet number 2.
        QCOMPARE(TestEnv::scalar("SELECT DISTANCIA || '|' || PLANILHA FROM Viagem WHERE ITEM = 2").toString(),
                 "185|2");
    }

    void loadingATripThatIsNotThereChangesNothing()
    {
        cViagem &v = gViagem();
        QCOMPARE(v.Envia_dados(1), Resultado::Feito);
        QCOMPARE(v.Envia_dados(99), Resultado::NaoEncontrado);
        // The failed load keeps the trip loaded before it, and it shows no message.
        QCOMPARE(v.Item, 1);
        QCOMPARE(v.Destino, "Belo Horizonte");
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void deletingATripLeavesItsLines()
    {
        cViagem &v = gViagem();
        v.Item = 1;
        QVERIFY(v.Del_viagem(env->dono()));
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM Viagem WHERE ITEM = 1").toInt(), 0);
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM PrestContas WHERE ID_VIAGEM = 1").toInt(), 3);
        QCOMPARE(env->dialogs.lastMessage().text,
                 "Se o registro não for excluido da listagem,\nserá porque tem algum outro cadastro\n"
                 "ligado a ele. Operação concluida !!!!!!");
        QVERIFY(!v.Del_viagem(env->dono()));
        // A second delete of the same key reports it missing, with the key padded to four digits.
        QCOMPARE(env->dialogs.lastMessage().text, "O registro 0001 não foi encontrado: ele pode ter sido excluído.");
    }

    void listsTheTripsOfAnAdvance_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("empenho");
        QTest::addColumn<QStringList>("viagens");
        QTest::newRow("two trips") << qint64(95126) << QStringList{"0001|09/12/2026|Belo Horizonte",
                                                                   "0002|11/12/2026|Juiz de Fora"};
        QTest::newRow("no trip") << qint64(97826) << QStringList();
        // clang-format on
    }
    void listsTheTripsOfAnAdvance()
    {
        QFETCH(qint64, empenho);
        QFETCH(QStringList, viagens);
        ListView lista;
        Prepara_Lista(&lista, cViagem::formaViagens());
        QVERIFY(cViagem::Lista_Viagem(&lista, empenho));
        QStringList lidas;
        for (int i = 0; i < lista.count(); ++i)
            lidas << QStringList{lista.row(i).text(0), lista.row(i).text(1), lista.row(i).text(2)}.join('|');
        QCOMPARE(lidas, viagens);
        // Each row's key is the trip's key, so the first row of advance 95126 holds trip 1.
        if (!viagens.isEmpty())
            QCOMPARE(lista.row(0).key(), 1);
    }

    void theLinesOfATripAreThoseOfItsAdvanceByDateThenKey()
    {
        // A line of another advance with the same trip number, and two more
        // of the trip: one dated before the others, one on a date it shares.
        linha(78326, "2026-11-05", 1000000, 1);
        const qint64 primeira = linha(95126, "2026-12-08", 10000, 1);
        const qint64 mesmoDia = linha(95126, "2026-12-09", 25000, 1);
        ListView lista;
        Prepara_Lista(&lista, cViagem::formaNotas());
        // Only lines of this advance and trip count, so the line of 78326 is left out. The seed's
        // 616,00 plus 1,00 and 2,50 gives 619,50.
        QCOMPARE(cViagem::Lista_Transp(&lista, 95126, 1), Money::fromCents(61950));
        // The order is by date, then by key. The line of 08/12 comes first, and the new line of
        // 09/12 comes after 0028 because its key is larger.
        QCOMPARE(lista.columnTexts(0), (QStringList{Fmt::zeros(primeira, 4), "0027", "0028", Fmt::zeros(mesmoDia, 4), "0029"}));
        QCOMPARE(lista.columnTexts(4), (QStringList{"1,00", "280,00", "240,00", "2,50", "96,00"}));
        QCOMPARE(lista.headerItem().text(2), "Nº DOC. FISCAL");
        QCOMPARE(lista.columnCount(), 5);

        // Trip 3 of 00783/26 has no lines, so the total is zero and the list is left empty.
        QCOMPARE(cViagem::Lista_Transp(&lista, 78326, 3), Money());
        QCOMPARE(lista.count(), 0);
    }

    void theAdvanceOfAnEmpenho()
    {
        AdiantamentoViagem a;
        QCOMPARE(cViagem::Le_Adiantamento(95126, &a), Resultado::Feito);
        QCOMPARE(a.nome, "Luiz Fernando Almeida");
        QCOMPARE(a.tipo, "Viagens");
        QCOMPARE(a.retirada, QDate(2026, 12, 9));
        QCOMPARE(a.fecharEm, QDate(2026, 12, 14));
        // An empenho with no advance gives NaoEncontrado.
        QCOMPARE(cViagem::Le_Adiantamento(12345, &a), Resultado::NaoEncontrado);
    }

    void citiesOfAStateAndTheirDistances()
    {
        QComboBox ufs;
        cViagem::Carrega_Ufs(&ufs);
        QStringList estados;
        for (int i = 0; i < ufs.count(); ++i)
            estados << ufs.itemText(i);
        // The states come back in alphabetical order.
        QCOMPARE(estados, (QStringList{"DF", "ES", "MG", "RJ", "SP"}));

        QComboBox cidades;
        cViagem::Carrega_Cidades(&cidades, "RJ");
        QCOMPARE(cidades.count(), 3);
        QCOMPARE(cidades.itemText(0), "Niterói");
        QCOMPARE(cidades.itemText(2), "Rio de Janeiro");
        // Each city entry carries its key as item data, and that key looks up the distance. An
        // unknown key gives 0.
        QCOMPARE(cViagem::Distancia_Cidade(cidades.itemData(2).toLongLong()), 340);
        QCOMPARE(cViagem::Distancia_Cidade(999), 0);
        // The type-ahead looks in every state, without regard to accents.
        QCOMPARE(cViagem::Completa_Cidade("sao j"), "São João del-Rei");
        // With no match, the typed text comes back unchanged.
        QCOMPARE(cViagem::Completa_Cidade("Xique"), "Xique");
    }
};

QTEST_MAIN(TstCViagem)
#include "tst_cviagem.moc"
