#include "advances/cTodos.h"

#include "advances/Imagens.h"
#include "advances/Numeros.h"
#include "core/AppContext.h"
#include "core/Rotinas.h"
#include "core/platform/Clock.h"
#include "core/platform/Database.h"
#include "core/platform/Err.h"
#include "core/platform/Formats.h"
#include "core/platform/ListView.h"
#include "core/platform/Money.h"
#include "core/platform/StatusBar.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Positions of the columns of the saved queries Sel_Req_left and Sel_Req_inner.
enum ColunaConsulta {
    cSeq, cData, cValor, cExecutor, cOrgao, cNome1, cTipo, cEmpenho, cAbertura, cRetirada,
    cFecharEm, cFechamento, cDias
};

// One row of the process list. Its state icon and the alignment of the
// amount are answered here rather than stored in every row.
class LinhaProcesso : public ListItem
{
public:
    LinhaProcesso(const QStringList &textos, int estado)
        : ListItem(textos)
        , m_estado(estado)
    {
    }

    int estado() const { return m_estado; }

    QVariant data(int column, int role) const override
    {
        if (column == cTodos::ColProcesso && role == Qt::DecorationRole)
            return Imagens::estado(m_estado);
        if (column == cTodos::ColValor && role == Qt::TextAlignmentRole)
            return QVariant::fromValue(int(Qt::AlignRight | Qt::AlignVCenter));
        return ListItem::data(column, role);
    }

private:
    int m_estado;
};

QString texto(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

ListItem *novaLinha(const QSqlQuery &q)
{
    const QString fechamento = texto(q.value(cFechamento));
    const QString retirada = texto(q.value(cRetirada));
    const int estado = !fechamento.isEmpty() ? Imagens::AdiantamentoEncerrado
        : !retirada.isEmpty()                ? Imagens::AdiantamentoAberto
                                             : Imagens::SoRequisicao;

    const qint64 seq = q.value(cSeq).toLongLong();
    const qint64 empenho = q.value(cEmpenho).toLongLong();
    QStringList textos(cTodos::NumColunas);
    textos[cTodos::ColProcesso] = Formata_Processo(seq);
    textos[cTodos::ColEmpenho] = empenho == 0 ? QString() : Formata_Empenho(empenho);
    textos[cTodos::ColSecretaria] = texto(q.value(cOrgao));
    textos[cTodos::ColResponsavel] = texto(q.value(cNome1));
    textos[cTodos::ColTipo] = texto(q.value(cTipo));

    auto *linha = new LinhaProcesso(textos, estado);
    linha->setKey(seq);
    linha->setDate(cTodos::ColData, Fmt::fromIso(texto(q.value(cData))));
    linha->setMoney(cTodos::ColValor, Money::fromUnits(q.value(cValor).toLongLong()));
    linha->setDate(cTodos::ColAbertura, Fmt::fromIso(texto(q.value(cAbertura))));
    linha->setDate(cTodos::ColRetirada, Fmt::fromIso(retirada));
    linha->setDate(cTodos::ColFecharEm, Fmt::fromIso(texto(q.value(cFecharEm))));
    linha->setDate(cTodos::ColFechamento, Fmt::fromIso(fechamento));
    const QVariant dias = q.value(cDias);
    if (!dias.isNull())
        linha->setValue(cTodos::ColDias, dias.toString(), QVariant::fromValue<qint64>(dias.toLongLong()));
    return linha;
}

} // namespace

QStringList cTodos::titulos()
{
    return {QStringLiteral("N°."),        QStringLiteral("EMPENHO"),    QStringLiteral("DATA"),
            QStringLiteral("SECRETARIA"), QStringLiteral("RESPONSAVEL"), QStringLiteral("VALOR"),
            QStringLiteral("TIPO"),       QStringLiteral("ABERTURA"),   QStringLiteral("RETIRADA"),
            QStringLiteral("FECHAR EM"),  QStringLiteral("FECHAMENTO"), QStringLiteral("DIAS")};
}

bool cTodos::Instrucao(int opcao, QString *sql, QVariantList *valores) const
{
    const QString left = QStringLiteral("SELECT * FROM Sel_Req_left");
    const QString inner = QStringLiteral("SELECT * FROM Sel_Req_inner");
    // "Of this year": the requisition's date falls in the current year.
    const int ano = Clock::today().year();
    const QString doAno = QStringLiteral("DATA >= ? AND DATA < ?");
    const QVariantList ano2 = {QStringLiteral("%1-01-01").arg(ano, 4, 10, QLatin1Char('0')),
                               QStringLiteral("%1-01-01").arg(ano + 1, 4, 10, QLatin1Char('0'))};
    const QString nome = QStringLiteral("sem_acento(NOME1) LIKE ? ESCAPE '\\'");
    const QVariant padrao = Database::likeContains(Nome.trimmed());
    // The saved queries list the requisitions in the order of their dates.
    const QString ordemPropria = QStringLiteral(" ORDER BY DATA, SEQ");

    valores->clear();
    switch (opcao) {
    case Todos:
        *sql = left + QStringLiteral(" ORDER BY ABERTURA DESC, DATA DESC, SEQ DESC");
        break;
    case NaoEncerradosDoAno:
        *sql = left + QStringLiteral(" WHERE FECHAMENTO IS NULL AND ") + doAno + QStringLiteral(" ORDER BY SEQ DESC");
        *valores = ano2;
        break;
    case Abertos:
        *sql = inner + QStringLiteral(" WHERE FECHAMENTO IS NULL") + ordemPropria;
        break;
    case EncerradosDoAno:
        *sql = left + QStringLiteral(" WHERE FECHAMENTO IS NOT NULL AND ") + doAno + ordemPropria;
        *valores = ano2;
        break;
    case SoRequisicaoDoAno:
        *sql = left + QStringLiteral(" WHERE ABERTURA IS NULL AND ") + doAno + QStringLiteral(" ORDER BY SEQ DESC");
        *valores = ano2;
        break;
    case NomeTodos:
        *sql = left + QStringLiteral(" WHERE ") + nome + ordemPropria;
        *valores = {padrao};
        break;
    case PorProcesso:
        *sql = left + QStringLiteral(" WHERE SEQ = ?");
        *valores = {QVariant::fromValue<qint64>(Seq)};
        break;
    case NomeNaoEncerradosDoAno:
        *sql = left + QStringLiteral(" WHERE ") + nome + QStringLiteral(" AND FECHAMENTO IS NULL AND ") + doAno
            + ordemPropria;
        *valores = QVariantList{padrao} + ano2;
        break;
    case NomeAbertos:
        *sql = inner + QStringLiteral(" WHERE ") + nome + QStringLiteral(" AND FECHAMENTO IS NULL") + ordemPropria;
        *valores = {padrao};
        break;
    case NomeEncerrados:
        *sql = left + QStringLiteral(" WHERE ") + nome + QStringLiteral(" AND FECHAMENTO IS NOT NULL") + ordemPropria;
        *valores = {padrao};
        break;
    default:
        sql->clear();
        return false;
    }
    return true;
}

int cTodos::Lista_Movimento(ListView *lista, int opcao, StatusBar *barra)
{
    QString sql;
    QVariantList valores;
    const bool conhecida = Instrucao(opcao, &sql, &valores);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Sorting and painting wait until every row is in: a sorted list would
    // place each row on its own, and a painted one lay itself out for each.
    const bool ordenada = lista->isSortingEnabled();
    lista->setSortingEnabled(false);
    lista->setUpdatesEnabled(false);
    lista->clear();

    QList<QTreeWidgetItem *> linhas;
    bool ok = conhecida;
    if (!conhecida)
        Err::raise(5, QStringLiteral("Chamada de procedimento ou argumento inválido (opção %1).").arg(opcao));
    QSqlQuery q = Sql::query();
    if (ok)
        ok = Sql::exec(q, sql, valores);
    if (ok) {
        bool primeira = true;
        while (q.next()) {
            if (primeira) {
                // Lets the emptied list show itself while the rows are read.
                primeira = false;
                lista->setUpdatesEnabled(true);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                lista->setUpdatesEnabled(false);
            }
            linhas.append(novaLinha(q));
        }
        if (q.lastError().isValid()) {
            Err::raiseSql(q.lastError());
            ok = false;
        }
    }
    q.finish();
    lista->addTopLevelItems(linhas);
    if (ordenada)
        lista->setSortingEnabled(true);
    lista->setUpdatesEnabled(true);

    if (ok && barra)
        barra->setPanelText(1, QStringLiteral("Total: %1 Registros Localizados....").arg(linhas.size()));
    QApplication::restoreOverrideCursor();
    if (!ok)
        Mostra_Erro(QStringLiteral("Função Lista_Movimento"));
    emit listaPreenchida(lista);
    return ok ? int(linhas.size()) : -1;
}

cTodos &gTodos()
{
    return AppContext::instance<cTodos>();
}
