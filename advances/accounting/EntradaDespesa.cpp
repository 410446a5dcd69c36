/*
 * Builds the entry box for one expense line: boxes for date, document number, amount and supplier,
 * laid out from a Forma that gives the widget names, the labels, the checking rules and the
 * optional widgets. Digitada collects the typed text. Confere checks it through
 * cPrestContas::Confere_Linha against the advance's period and moves the focus to the box the
 * warning names. Mostra and Limpa fill or clear the boxes. After LigaDica, typing a document
 * number selects the first matching row of a list and shows it in two yellow hint labels.
 */
#include "advances/accounting/EntradaDespesa.h"

#include "core/platform/base/Formats.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "core/routines/Avisos.h"
#include "core/widgets/Digitacao.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/Mascaras.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Characters no field of the expense-line text file may hold.
const QString Separador = QStringLiteral(";");

// A box of the entry: its whole text selected as it gets the focus, Enter
// moving on.
QLineEdit *caixa(QWidget *pai, const QString &nome, int maximo)
{
    QLineEdit *c = Cria_Linha(pai, nome, maximo);
    Instala_Seleciona_Tudo(c);
    Instala_Enter_Tab(c);
    return c;
}

QLabel *dica(QWidget *pai, const QString &nome)
{
    QLabel *l = Cria_Rotulo(pai, nome, QString());
    l->setStyleSheet(QStringLiteral("QLabel { background-color: #FFFF00; color: #FF0000; }"));
    // Hidden until a typed document number finds a row.
    l->hide();
    return l;
}

}  // namespace

EntradaDespesa::Forma EntradaDespesa::formaPrestacao()
{
    // Sets only these names and labels; every other member keeps the default that Forma gives it.
    Forma f;
    f.quadro = QStringLiteral("fraNotas");
    f.valor = QStringLiteral("mskValor_nota");
    f.historico = QStringLiteral("txtrazao_social");
    f.rotuloOrdem = QStringLiteral("Identificação da Nota");
    f.rotuloHistorico = QStringLiteral("Histórico (Razão Social)");
    return f;
}

EntradaDespesa::EntradaDespesa(const Forma &forma, QWidget *parent)
    : QGroupBox(forma.titulo, parent)
    , m_forma(forma)
{
    setObjectName(forma.quadro);

    // Created in the tab order: date, document number, amount, supplier.
    m_data = caixa(this, forma.data, 10);
    Instala_Filtra_Data(m_data);
    m_ordem = caixa(this, forma.ordem, 10);
    Instala_Recusa(m_ordem, Separador);
    Instala_Nome_Proprio(m_ordem);
    m_valor = caixa(this, forma.valor, 0);
    m_historico = caixa(this, forma.historico, 45);
    Instala_Maiusculas(m_historico, Separador);

    m_check1 = new QCheckBox(QStringLiteral("Habilitar busca aut."), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    // On by default. The lambda reads the box at each search, so unticking it takes effect at
    // once.
    m_check1->setChecked(true);
    Instala_Busca_Automatica(
        m_historico, [this] { return m_check1->isChecked(); },
        [this](const QString &texto) { return cPrestContas::Completa_Historico(texto).toUpper(); });

    // m_check2 exists only with comExcecoes and stays null otherwise, which Confere and the layout
    // test for.
    if (forma.comExcecoes) {
        m_check2 = new QCheckBox(QStringLiteral("Exceções na data"), this);
        m_check2->setObjectName(QStringLiteral("Check2"));
        m_check2->setChecked(true);
        // Always created ticked; excecoesAlteraveis only decides whether the user may change it.
        m_check2->setEnabled(forma.excecoesAlteraveis);
    }
    if (forma.comDica) {
        // Both hints are created together, so testing m_lblachou_0 alone, as escondeDica and the
        // layout do, covers both.
        m_lblachou_0 = dica(this, QStringLiteral("lblachou_0"));
        m_lblachou_1 = dica(this, QStringLiteral("lblachou_1"));
    }

    const auto rotulo = [this](const QString &texto, QLineEdit *dono) {
        QLabel *l = Cria_Rotulo(this, QString(), texto);
        // The label's mnemonic moves the focus to its box.
        l->setBuddy(dono);
        return l;
    };
    auto *grade = new QGridLayout(this);
    grade->addWidget(rotulo(forma.rotuloData, m_data), 0, 0);
    grade->addWidget(rotulo(forma.rotuloOrdem, m_ordem), 0, 1);
    grade->addWidget(rotulo(forma.rotuloValor, m_valor), 0, 2);
    grade->addWidget(m_data, 1, 0);
    grade->addWidget(m_ordem, 1, 1);
    grade->addWidget(m_valor, 1, 2);
    grade->addWidget(rotulo(forma.rotuloHistorico, m_historico), 2, 0, 1, 3);
    grade->addWidget(m_historico, 3, 0, 1, 3);
    auto *marcas = new QHBoxLayout;
    marcas->addWidget(m_check1);
    if (m_check2)
        marcas->addWidget(m_check2);
    marcas->addStretch(1);
    grade->addLayout(marcas, 4, 0, 1, 3);
    if (m_lblachou_0) {
        auto *dicas = new QHBoxLayout;
        // The supplier hint takes 3 parts of the width and the amount hint 2.
        dicas->addWidget(m_lblachou_0, 3);
        dicas->addWidget(m_lblachou_1, 2);
        grade->addLayout(dicas, 5, 0, 1, 3);
    }
    grade->setColumnStretch(0, 2);
    grade->setColumnStretch(1, 2);
    grade->setColumnStretch(2, 2);
}

LinhaDigitada EntradaDespesa::Digitada() const
{
    return {m_data->text(), m_ordem->text(), m_historico->text(), m_valor->text()};
}

bool EntradaDespesa::Confere(const PeriodoAdiantamento &periodo, LinhaDespesa *linha)
{
    RegrasLinha regras = m_forma.regras;
    // Without the box, date exceptions count as allowed: !m_check2 gives true.
    regras.excecoesNaData = !m_check2 || m_check2->isChecked();
    const std::optional<AvisoLinha> aviso = cPrestContas::Confere_Linha(Digitada(), periodo, regras, linha);
    if (!aviso)
        return true;
    // Every Campo has its case; m_data is only the starting value.
    QLineEdit *foco = m_data;
    switch (aviso->campo) {
    case AvisoLinha::Campo::Data: foco = m_data; break;
    case AvisoLinha::Campo::Ordem: foco = m_ordem; break;
    case AvisoLinha::Campo::Historico: foco = m_historico; break;
    case AvisoLinha::Campo::Valor: foco = m_valor; break;
    }
    // Shows the warning over the window, with foco as the box for the focus.
    Avisa(window(), aviso->texto, Msg::OKOnly | Msg::Exclamation, foco);
    return false;
}

void EntradaDespesa::Mostra(const LinhaDespesa &linha)
{
    m_data->setText(Fmt::date(linha.Data));
    m_ordem->setText(linha.Ordem);
    m_historico->setText(linha.Historico);
    m_valor->setText(linha.Despesas.toString());
    // Hides any hint, since it would describe some other row.
    escondeDica();
}

void EntradaDespesa::Limpa(bool mantemData)
{
    // mantemData keeps the date box filled and clears the other three boxes.
    if (!mantemData)
        m_data->clear();
    m_ordem->clear();
    m_historico->clear();
    m_valor->clear();
    escondeDica();
}

void EntradaDespesa::Focaliza()
{
    m_data->setFocus(Qt::OtherFocusReason);
}

void EntradaDespesa::LigaDica(ListView *lista)
{
    m_lista = lista;
    // textEdited fires only for the user's typing, not for setText from Mostra or for clear() from
    // Limpa, so filling or clearing the box searches nothing.
    connect(m_ordem, &QLineEdit::textEdited, this, &EntradaDespesa::txtordem_Change);
}

void EntradaDespesa::escondeDica()
{
    if (m_lblachou_0) {
        m_lblachou_0->hide();
        m_lblachou_1->hide();
    }
}

// Typing a document number finds the first line with a column (date,
// number, supplier, amount or total) that begins with it.
void EntradaDespesa::txtordem_Change(const QString &texto)
{
    if (!m_lista)
        return;
    const QString procura = texto.trimmed();
    if (procura.isEmpty()) {
        escondeDica();
        return;
    }
    for (int i = 0; i < m_lista->count(); ++i) {
        const ListRow r = m_lista->row(i);
        // Starts at column 1, leaving out column 0, and stops at the first row with any column
        // beginning with the text. Typing "12", for example, can match number "123" or a date
        // "12/03/2014", whichever row comes first.
        for (int c = 1; c < m_lista->columnCount(); ++c) {
            if (!r.text(c).startsWith(procura, Qt::CaseInsensitive))
                continue;
            m_lista->setCurrentItem(r);
            m_lista->scrollToItem(r);
            if (m_lblachou_0) {
                // The hints show columns 3 and 4 of the row found, as the list fills them.
                m_lblachou_0->setText(QStringLiteral(" ") + r.text(3));
                m_lblachou_1->setText(QStringLiteral(" VALOR: ") + r.text(4));
                m_lblachou_0->show();
                m_lblachou_1->show();
            }
            return;
        }
    }
    // Nothing found: an old hint would point to a row that no longer matches.
    escondeDica();
}
