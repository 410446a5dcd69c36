/*
 * Builds a two-page wizard on Assistente: a period page and an order page. The period is checked
 * when the first page is left. On finishing, the chosen dates and radio button become an
 * arListagem report shown through Visualiza. The dates open on the current month to date, and the
 * order opens on name.
 */
#include "advances/processes/frmPrintList.h"

#include "advances/processes/arListagem.h"
#include "core/platform/base/Clock.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/routines/Avisos.h"
#include "core/widgets/Janelas.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

frmPrintList::frmPrintList(QWidget *parent)
    : Assistente({QStringLiteral("frmPrintList"), QStringLiteral("Lista")}, parent)
{
    // Step 1: the period.
    QFrame *passo1 = Frame(0);
    auto *g0 = new QGridLayout(passo1);
    g0->setContentsMargins(18, 14, 18, 14);
    g0->setVerticalSpacing(10);
    g0->addWidget(Negrito(Cria_Rotulo(passo1, QStringLiteral("Label2"), QStringLiteral("Selecione o período:"))), 0, 0,
                  1, 2);
    m_dtpinicial = Cria_Data(passo1, QStringLiteral("dtpinicial"));
    m_dtpfinal = Cria_Data(passo1, QStringLiteral("dtpfinal"));
    g0->addWidget(Cria_Rotulo(passo1, QStringLiteral("lblinicial"), QStringLiteral("Data Inicial")), 1, 0);
    g0->addWidget(m_dtpinicial, 1, 1);
    g0->addWidget(Cria_Rotulo(passo1, QStringLiteral("lblfinal"), QStringLiteral("Data Final")), 2, 0);
    g0->addWidget(m_dtpfinal, 2, 1);
    // Column 2 and row 3 take the spare room, keeping the labels and dates packed at the top left.
    g0->setColumnStretch(2, 1);
    g0->setRowStretch(3, 1);

    // Step 2: the order.
    QFrame *passo2 = Frame(1);
    auto *v1 = new QVBoxLayout(passo2);
    v1->setContentsMargins(18, 14, 18, 14);
    v1->setSpacing(8);
    v1->addWidget(Negrito(Cria_Rotulo(passo2, QStringLiteral("Label2"), QStringLiteral("Ordenar por:"))));
    m_option1 = new QRadioButton(QStringLiteral("Nome"), passo2);
    m_option1->setObjectName(QStringLiteral("Option1"));
    m_option1->setChecked(true);
    m_option2 = new QRadioButton(QStringLiteral("Número de Processo"), passo2);
    m_option2->setObjectName(QStringLiteral("Option2"));
    m_option3 = new QRadioButton(QStringLiteral("Data de Abertura"), passo2);
    m_option3->setObjectName(QStringLiteral("Option3"));
    // The three choices share one indent, which sets them in under their heading.
    for (QRadioButton *o : {m_option1, m_option2, m_option3}) {
        o->setContentsMargins(12, 0, 0, 0);
        v1->addWidget(o);
    }
    v1->addStretch(1);

    // The period at opening: from the first day of this month to today.
    const QDate hoje = Clock::today();
    // Opened on the 15th of a month, the period runs from the 1st to the 15th of that month.
    m_dtpinicial->setDate(QDate(hoje.year(), hoje.month(), 1));
    m_dtpfinal->setDate(hoje);
}

// A period that ends before it starts would list nothing: say so and stay
// on the dates.
bool frmPrintList::Confere_Passo(int passo)
{
    // Only step 0 has a rule, and any other step passes. Equal dates pass too, so a single day is
    // a valid period.
    if (passo != 0 || m_dtpinicial->date() <= m_dtpfinal->date())
        return true;
    Avisa(this, QStringLiteral("A data inicial não pode ser posterior à data final."), Msg::Exclamation,
          m_dtpinicial);
    return false;
}

void frmPrintList::Concluir()
{
    // Nome is the fallback when neither of the other two buttons is checked, matching Option1's
    // checked start.
    arListagem::Ordem ordem = arListagem::Ordem::Nome;
    if (m_option2->isChecked())
        ordem = arListagem::Ordem::Processo;
    else if (m_option3->isChecked())
        ordem = arListagem::Ordem::Abertura;
    Visualiza(arListagem::criar(m_dtpinicial->date(), m_dtpfinal->date(), ordem));
}
