/*
 * Inserts the rows of one advance's world through TestEnv::exec, in the order body, authoriser,
 * type, servant, requisition and then the advance, so each row's ids refer to rows already
 * inserted.
 */
#include "support/UmAdiantamento.h"

#include "support/TestEnv.h"

namespace UmAdiantamento {

void cria(const Opcoes &o)
{
    TestEnv::exec("INSERT INTO Orgao (IDORGAO, ORGAO) VALUES (1, 'Secretaria Municipal de Saúde')");
    TestEnv::exec("INSERT INTO Executor (ORDEM, IDORGAO, NOME, ATIVO) VALUES (1, 1, 'Roberto Alves Nogueira', 1)");
    // A null prazo is bound as a null string-typed value, so the column is stored as NULL rather
    // than as an empty string.
    TestEnv::exec("INSERT INTO Tipos (SEQUENCIA, IDORGAO, TIPO, PRAZO, ATIVO) VALUES (1, 1, 'Viagens', ?, 1)",
                  {o.prazo.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(o.prazo)});
    TestEnv::exec("INSERT INTO Tomador (ID, NOME1, CARGO, ATIVO) VALUES (1, 'Luiz Fernando Almeida', 'Enfermeiro', 1)");
    TestEnv::exec("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE) "
                  "VALUES (?, '2026-11-30', 1, 1, ?, 1)",
                  {Processo, o.valor.units()});
    if (o.adiantamento)
        TestEnv::exec("INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA, RETIRADA, FECHAR_EM, OP) "
                      "VALUES (?, ?, '2026-12-01', '2026-12-02', '2026-12-07', 4120)",
                      {Empenho, Processo});
}

void linhas(int n, Money cada, qint64 empenho, const QDate &desde)
{
    // With n = 3 from 2026-12-01, the lines are dated 2026-12-01 to 2026-12-03, numbered "NF 1" to
    // "NF 3", and each holds cada's integer units.
    for (int i = 0; i < n; ++i)
        TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS) VALUES (?, ?, ?, ?, ?)",
                      {empenho, desde.addDays(i).toString(Qt::ISODate), QString("NF %1").arg(i + 1),
                       QString("FORNECEDOR %1").arg(i + 1), cada.units()});
}

}  // namespace UmAdiantamento
