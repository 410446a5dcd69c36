#include "advances/accounting/EnvioDespesas.h"

#include "advances/accounting/cPrestContas.h"
#include "advances/advance/cAdiantamento.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/routines/Avisos.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/routines/Valores.h"
#include "core/widgets/CursorEspera.h"
#include "core/widgets/Status.h"

#include <QDir>
#include <QFileInfo>

#include <QProgressBar>

namespace {

// The bar shown at the start of a long step, and put back at its end.
class Progresso
{
public:
    Progresso(QProgressBar *pbr, qsizetype maximo)
        : m_pbr(pbr)
        , m_oculta(pbr && pbr->isHidden())
    {
        if (!m_pbr)
            return;
        m_pbr->setRange(0, int(maximo));
        m_pbr->setValue(0);
        m_pbr->show();
    }
    ~Progresso()
    {
        if (!m_pbr)
            return;
        m_pbr->setValue(0);
        m_pbr->setHidden(m_oculta);
    }
    void mostra(int feitas)
    {
        if (m_pbr)
            m_pbr->setValue(feitas);
    }

private:
    QProgressBar *m_pbr;
    bool m_oculta;
};

bool criaPasta(const QString &caminho)
{
    // Only the last folder is made (Temp, when removed): never the
    // program's folder or another that is gone.
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (QFileInfo(pasta).isDir() || QDir().mkdir(pasta))
        return true;
    Err::raise(ErrorNumber::PathFileAccess,
               QStringLiteral("Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(pasta)));
    return false;
}

}  // namespace

bool Exporta_Despesas(QWidget *janela, const QString &caminho, const QList<LinhaArquivo> &linhas,
                      QProgressBar *pbr)
{
    bool ok = false;
    {
        Progresso progresso(pbr, linhas.size());
        CursorEspera espera;
        ok = criaPasta(caminho) && Grava_Arquivo_Despesas(caminho, linhas);
        if (ok)
            progresso.mostra(int(linhas.size()));
    }
    if (!ok) {
        Dialogs::message(janela,
                         QStringLiteral("Erro ao exportar registro! ") + Err::description(),
                         Msg::OKOnly | Msg::Critical, QStringLiteral("Erro n.º ") + QString::number(Err::number()));
        Err::clear();
        return false;
    }
    Dialogs::message(janela,
                     QStringLiteral("Exportado com sucesso!!"), Msg::OKOnly | Msg::Information,
                     QStringLiteral("Aviso"));
    return true;
}

bool Substitui_Despesas(QWidget *janela, qint64 empenho, const QList<LinhaArquivo> &linhas, QProgressBar *pbr)
{
    // An advance that is not there (deleted on another computer) is told
    // first: there is nothing to replace, so nothing is checked or asked.
    const Registro::Exigencia adiantamento = cAdiantamento::Exigencia_Empenho(empenho);
    const std::optional<bool> existe = Registro::Cumprida(adiantamento);
    if (!existe) {
        Mostra_Erro_Gravacao(janela);
        return false;
    }
    if (!*existe) {
        Avisa(janela, adiantamento.recusa, Msg::OKOnly | Msg::Exclamation);
        return false;
    }
    QList<LinhaDespesa> despesas;
    despesas.reserve(linhas.size());
    for (const LinhaArquivo &l : linhas) {
        // An amount no line may carry (a transport sheet's line stored
        // before amounts had to be above zero) stops it all, before asking.
        if (!cPrestContas::Valor_Aceito(l.valor)) {
            Dialogs::message(janela,
                             QStringLiteral("Nada foi gravado: a despesa %1 (%2) tem o valor %3, e cada despesa deve "
                                            "ter um valor maior que zero e até %4. Corrija-a e envie de novo.")
                                 .arg(l.seq, l.historico.trimmed(), l.valor.toString(), Texto_Valor_Maximo()),
                             Msg::OKOnly | Msg::Exclamation, QStringLiteral("Aviso"));
            return false;
        }
        despesas.append({l.data, l.ordem, l.historico, l.valor, 0});
    }
    cPrestContas &p = gPrestContas();
    p.processo = empenho;
    const std::optional<bool> tinha = p.Verifica_Prest(janela);
    if (!tinha)
        return false;  // told
    if (*tinha
        && Dialogs::message(janela,
                            QStringLiteral("Já existe Registros Gravados com este Empenho. Deseja apagar os dados já "
                                           "exitentes e atualizar com estes?"),
                            Msg::YesNo | Msg::Question, QStringLiteral("Abortar Processo"))
            != Msg::Yes)
        return false;
    bool ok = false;
    {
        Progresso progresso(pbr, linhas.size());
        CursorEspera espera;
        ok = p.Substitui_Prest(empenho, despesas, [&progresso](int feitas) { progresso.mostra(feitas); });
    }
    if (!ok) {
        // An advance that is not there has no lines to keep: its words alone.
        const bool semAdiantamento = Err::is(ErrorNumber::RelatedRecordRequired);
        Mostra_Erro_Gravacao(janela);
        if (semAdiantamento)
            return false;
        Dialogs::message(janela,
                         QStringLiteral("Nenhuma linha foi gravada: o empenho %1 continua com as linhas que tinha.")
                             .arg(Formata_Empenho(empenho)),
                         Msg::OKOnly | Msg::Exclamation, QStringLiteral("Aviso"));
        return false;
    }
    if (*tinha)
        Mostra_Exclusao(janela);
    return true;
}
