/*
 * Lets the user type a name or a process number and turns that choice, with the main list's
 * current filter, into a cTodos::Busca emitted before the window closes. Opcao does the option
 * mapping on its own, so Command1_Click only parses the text into the field that option uses and
 * decides whether to emit.
 */
#include "advances/processes/frmLocalizar.h"

#include "core/platform/desktop/Dialogs.h"
#include "core/routines/AbreBD.h"
#include "core/routines/Avisos.h"
#include "core/routines/Numeros.h"
#include "core/widgets/Janelas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLocalizar::frmLocalizar(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    Prepara_Janela(this, QStringLiteral("frmLocalizar"), QStringLiteral("Localizar"), 5400, 2100,
                   Qt::WindowStaysOnTopHint);

    auto *frame1 = new QGroupBox(QStringLiteral("Localizar"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    m_combo1 = new QComboBox(frame1);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->addItems({QStringLiteral("NOME"), QStringLiteral("PROCESSO")});
    m_combo1->setMinimumWidth(110);
    m_text1 = Cria_Linha(frame1, QStringLiteral("Text1"), 100);
    QPushButton *command1 = Botao_Padrao(frame1, QStringLiteral("Command1"), QStringLiteral("OK"));
    command1->setMinimumWidth(80);

    auto *grade = new QGridLayout(frame1);
    grade->addWidget(m_combo1, 0, 0);
    grade->addWidget(m_text1, 0, 1);
    grade->addWidget(command1, 1, 1, Qt::AlignRight);
    grade->setColumnStretch(1, 1);
    auto *externo = new QVBoxLayout(this);
    externo->setContentsMargins(8, 6, 8, 8);
    externo->addWidget(frame1);

    connect(command1, &QPushButton::clicked, this, &frmLocalizar::Command1_Click);
    // Enter in the text box runs the same path as OK.
    connect(m_text1, &QLineEdit::returnPressed, this, &frmLocalizar::Command1_Click);

    Form_Load();
}

frmLocalizar::~frmLocalizar() = default;

void frmLocalizar::Form_Load()
{
    // Each opening starts on "NOME" with the cursor in the text box.
    m_combo1->setCurrentIndex(0);
    m_text1->setFocus();
}

int frmLocalizar::Opcao(int escolha, int filtro)
{
    // A process search ignores the filter: choice 1 gives PorProcesso under any filter. A name
    // search takes the name option matching the filter; for example, filter Abertos gives
    // NomeAbertos.
    if (escolha == 1)
        return cTodos::PorProcesso;
    if (escolha != 0)
        return -1;
    switch (filtro) {
    case cTodos::Todos: return cTodos::NomeTodos;
    case cTodos::NaoEncerradosDoAno: return cTodos::NomeNaoEncerradosDoAno;
    case cTodos::Abertos: return cTodos::NomeAbertos;
    case cTodos::EncerradosDoAno: return cTodos::NomeEncerrados;
    default: return -1;
    }
}

void frmLocalizar::Command1_Click()
{
    const QString texto = m_text1->text();
    // Empty text skips the search altogether, but the window still closes below.
    if (!texto.isEmpty()) {
        cTodos::Busca busca{.opcao = Opcao(m_combo1->currentIndex(), gFiltroLista())};
        if (busca.opcao == cTodos::PorProcesso) {
            const std::optional<qint64> numero = Le_Numero(texto);
            // Text that does not read as a number keeps the window open with a warning on the box,
            // because this return skips close().
            if (!numero) {
                Avisa(this, QStringLiteral("Informe o número do processo só com algarismos, como 0012/26."),
                      Msg::OKOnly | Msg::Exclamation, m_text1);
                return;
            }
            busca.seq = *numero;
        } else {
            // A name search takes the text without its surrounding spaces.
            busca.nome = texto.trimmed();
        }
        // A negative option, such as a name under an unmapped filter, emits nothing, yet the
        // window closes as it does after a search.
        if (busca.opcao >= 0)
            emit buscaPedida(busca);
    }
    close();
}
