#include "core/widgets/CaixaData.h"

#include "core/platform/base/Clock.h"
#include "core/widgets/Janelas.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>

namespace {

// The date the date box shows while the box is empty: its least date, with
// a blank in its place. No date the user picks comes near it.
const QDate Nenhuma(1752, 9, 14);

}  // namespace

CaixaData::CaixaData(QWidget *parent)
    : QWidget(parent)
{
    m_marca = new QCheckBox(this);
    m_marca->setObjectName(QStringLiteral("Marca"));
    m_marca->setToolTip(QStringLiteral("Marque para informar a data"));
    m_editor = Cria_Data(this, QStringLiteral("Data"));
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    h->addWidget(m_marca);
    h->addWidget(m_editor, 1);
    setFocusProxy(m_editor);

    connect(m_marca, &QCheckBox::clicked, this, &CaixaData::marca_Click);
    connect(m_editor, &QDateEdit::dateChanged, this, &CaixaData::editor_Change);
    mostra();
}

QDate CaixaData::data() const
{
    return m_data;
}

bool CaixaData::vazia() const
{
    return !m_data.isValid();
}

void CaixaData::defineData(const QDate &data)
{
    const QDate nova = data.isValid() ? data : QDate();
    if (nova.isValid())
        m_ultima = nova;
    const bool mudou = nova != m_data;
    m_data = nova;
    mostra();
    if (mudou)
        emit dataAlterada(m_data);
}

// The parts follow the date held: an empty box shows a blank, cleared and
// locked; a date shows ticked and open to editing.
void CaixaData::mostra()
{
    m_mostrando = true;
    const bool vazia = !m_data.isValid();
    m_marca->setChecked(!vazia);
    if (vazia) {
        m_editor->setMinimumDate(Nenhuma);
        m_editor->setSpecialValueText(QStringLiteral(" "));
        m_editor->setDate(Nenhuma);
    } else {
        m_editor->setSpecialValueText(QString());
        m_editor->setMinimumDate(Nenhuma.addDays(1));
        m_editor->setDate(m_data);
    }
    m_editor->setEnabled(!vazia);
    m_mostrando = false;
}

void CaixaData::marca_Click(bool marcada)
{
    defineData(marcada ? (m_ultima.isValid() ? m_ultima : Clock::today()) : QDate());
    emit editada(m_data);
}

void CaixaData::editor_Change(const QDate &data)
{
    if (m_mostrando || !m_data.isValid() || data == m_data)
        return;
    m_data = data;
    m_ultima = data;
    emit dataAlterada(m_data);
    emit editada(m_data);
}
