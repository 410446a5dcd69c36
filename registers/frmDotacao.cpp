/*
 * Builds the budget allocation register on top of JanelaCadastro from a field list. The body box
 * is filled from cOrgao. The type box is filled only when a body is chosen, through carregaTipos
 * on the body box's index change. A new record starts with the current year. The search box takes
 * a non-negative allocation number, or empty to list everything.
 */
#include "registers/frmDotacao.h"

#include "core/platform/base/Clock.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/records/Listas.h"
#include "registers/cDotacao.h"
#include "registers/cOrgao.h"
#include "registers/cTipos.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Each field names its widget, label and column, and em places it on the grid by row and column,
// with an optional span.
ConfigJanela configuracao()
{
    using T = CampoJanela::Tipo;
    ConfigJanela c(QStringLiteral("frmDotacao"), QStringLiteral("Cadastro de Dotações"),
                   QStringLiteral("Pesquisar por Dotação:"));
    // The body comes before the type: choosing it fills the type box.
    c.campos = {
        CampoJanela::de(T::Chave, QStringLiteral("txtordem"), QStringLiteral("Ordem")).em(0, 0),
        CampoJanela::de(T::Lista, QStringLiteral("cmbSetor"), QStringLiteral("Secretaria (Setor)"),
                        QStringLiteral("IDORGAO"))
            .requerido()
            .carregadoPor(&cOrgao::Carrega_Combo)
            .em(1, 0, 2),
        CampoJanela::de(T::Lista, QStringLiteral("cmbTipo"), QStringLiteral("Tipo de Adiantamento"),
                        QStringLiteral("IDTIPO"))
            .requerido()
            .em(1, 2, 2),
        CampoJanela::de(T::Numero, QStringLiteral("txtdotacao"), QStringLiteral("Dotação"), QStringLiteral("DOTACAO"))
            .comEstrela()
            .limite(4)
            .avisando(QStringLiteral("Informe o número da dotação !!"))
            .em(2, 0),
        CampoJanela::de(T::Mascara, QStringLiteral("txtano"), QStringLiteral("Ano"), QStringLiteral("ANO"))
            .requerido()
            .comMascara(QStringLiteral("9999;_"))
            .avisando(QStringLiteral("Informe o ano com quatro dígitos !!"))
            .em(2, 1),
        CampoJanela::de(T::Texto, QStringLiteral("txtdescricao"), QStringLiteral("Descrição"),
                        QStringLiteral("DESCRICAO"))
            .limite(50)
            .em(3, 0, 4),
    };
    // Both adding and changing start at the body, so a change of body refills the types before a
    // type is picked.
    c.focoIncluir = c.focoAlterar = QStringLiteral("cmbSetor");
    c.estiramento = {1, 1, 2, 2};
    c.tamanho = QSize(860, 440);
    return c;
}

}  // namespace

frmDotacao::frmDotacao(QWidget *parent)
    : JanelaCadastro(gDotacao(), configuracao(), parent)
{
    auto *setor = qobject_cast<QComboBox *>(campo(QStringLiteral("cmbSetor")));
    // This must be connected after JanelaCadastro has built the fields; campo looks the widget up
    // by its name.
    connect(setor, &QComboBox::currentIndexChanged, this, &frmDotacao::carregaTipos);
}

void frmDotacao::carregaTipos()
{
    auto *setor = qobject_cast<QComboBox *>(campo(QStringLiteral("cmbSetor")));
    auto *tipo = qobject_cast<QComboBox *>(campo(QStringLiteral("cmbTipo")));
    // No key means nothing is chosen, for instance index -1 after a clear. The types are then
    // removed so none of the previous body's types can be saved with no body.
    const std::optional<qint64> orgao = Chave_Combo(setor);
    if (!orgao) {
        tipo->clear();
        return;
    }
    cTipos::Carrega_Ativos(tipo, *orgao);
}

void frmDotacao::preparaNovo()
{
    // Gives the current year as four digits, which fits the "9999" mask.
    qobject_cast<QLineEdit *>(campo(QStringLiteral("txtano")))->setText(QString::number(Clock::today().year()));
}

bool frmDotacao::copiaPesquisa(const QString &texto, ModoLista &modo)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        modo = ModoLista::Todos;
        return true;
    }
    bool ok = false;
    const qint64 numero = t.toLongLong(&ok);
    if (!ok || numero < 0) {
        aviso(QStringLiteral("Informe o número da dotação a pesquisar !!"), Msg::Exclamation);
        return false;
    }
    registro().DefinePesquisa(QVariant::fromValue<qint64>(numero));
    return true;
}
