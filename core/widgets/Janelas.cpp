/*
 * Shared helpers for the program's windows and their controls. Prepara_Janela and
 * Prepara_Janela_Ajustavel name, title, size and place a window and set it to be deleted when
 * closed; Coloca_Em_Cascata, Coloca_Ao_Lado and Mantem_Acima place it against other windows. An
 * application-wide activation tracker is created the first time a window is prepared or
 * Vem_De_Outra_Janela is asked, and sees only the activations that come after. Mandatory fields
 * carry a tag property, which Verifica_Campos reads together with Campo_Vazio while it walks the
 * window in tab order; Limpa_Controle clears each kind of control in its own way, and the Cria_
 * and Botao_ functions build controls with common settings.
 */
#include "core/widgets/Janelas.h"

#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"
#include "core/platform/desktop/WindowPlacement.h"
#include "core/widgets/CaixaData.h"
#include "core/widgets/Digitacao.h"
#include "core/widgets/LimiteTexto.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QVariant>
#include <QWindow>

#include <algorithm>

namespace {

// Windows closed by Fecha_Form wait for their deletion; they no longer count.
constexpr const char *Descarregada = "verbalia_descarregada";

// The step of a window in the cascade of Coloca_Em_Cascata, and its size.
constexpr const char *PassoCascata = "verbalia_passo_cascata";
// Each cascade step moves the corner 28 pixels right and 28 down: step 2 starts at (56, 56) from
// the top left of the free area.
constexpr int DeslocamentoCascata = 28;

// The line edit inside a combo box, spin box or date box belongs to it.
bool parteDeOutro(const QLineEdit *edit)
{
    // Only the direct parent is checked; QDateTimeEdit is a QAbstractSpinBox, so the text part of
    // a date box counts too.
    const QObject *p = edit->parent();
    return qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p);
}

// The tick box and the date box inside a date box that can be empty are
// cleared and tested through it.
bool parteDeCaixaData(const QWidget *w)
{
    // Limpa_Controle skips these parts, because the CaixaData itself is reset through defineData.
    return qobject_cast<const CaixaData *>(w->parent()) != nullptr;
}

bool mascaraVazia(const QLineEdit *edit)
{
    // An empty box with the same mask reports only the mask's literals.
    QLineEdit vazia;
    // Comparing with a fresh box of the same mask means a box that holds only the mask's literals
    // is empty, and a partly typed one is not.
    vazia.setInputMask(edit->inputMask());
    return edit->text() == vazia.text();
}

// Follows which window of the program is active: the window active before
// the one activated last, and the windows that one belonged to, kept at the
// activation, since a box is deleted before its window is active again.
class Ativacoes : public QObject
{
public:
    static Ativacoes &instancia()
    {
        // The QPointer recreates the tracker if it was deleted. It is parented to the application
        // and filters every object's events, so it sees each window activation.
        static QPointer<Ativacoes> unica;
        if (!unica) {
            unica = new Ativacoes(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(unica);
        }
        return *unica;
    }

    // Whether `janela`, just activated, came from another window of the
    // program than itself and its own boxes and dialogs.
    bool vemDeOutra(const QWidget *janela) const
    {
        // Only the window activated last gets an answer; any other window gives false.
        if (m_atual != janela)
            return false;  // not activated through here
        // No earlier chain: this is the first activation seen, so it counts as coming from
        // elsewhere.
        if (m_anteriores.isEmpty())
            return true;
        // A closing dialog whose parent is janela left a chain of dialog then janela, so janela is
        // found and the answer is false; deleted widgets are null in the list and never match.
        for (const QPointer<QWidget> &w : m_anteriores) {
            if (w == janela)
                return false;
        }
        return true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        // Combo lists and tooltips would otherwise replace the chain of the real window beneath
        // them.
        if (!w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            return false;
        // Back from another program, or from the desktop, it comes from itself.
        m_anteriores = m_cadeia;
        m_atual = w;
        m_cadeia.clear();
        // Chain built upward: for a dialog owned by the main window, the chain is the dialog, then
        // the main window.
        for (QWidget *p = w; p; p = p->parentWidget())
            m_cadeia.append(p);
        return false;
    }

private:
    using QObject::QObject;

    QPointer<QWidget> m_atual;
    QList<QPointer<QWidget>> m_cadeia;      // the active window and those it belongs to
    QList<QPointer<QWidget>> m_anteriores;  // the same of the window active before it
};

// The focus chain visits every widget of the program, so only descendants of janela are kept, each
// once.
QList<QWidget *> emOrdemDeTab(QWidget *janela)
{
    QList<QWidget *> ordem;
    for (QWidget *w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain()) {
        if (janela->isAncestorOf(w) && !ordem.contains(w))
            ordem.append(w);
    }
    // Anything outside the chain still counts, after the rest.
    const QList<QWidget *> todos = janela->findChildren<QWidget *>();
    for (QWidget *w : todos) {
        if (!ordem.contains(w))
            ordem.append(w);
    }
    return ordem;
}

}  // namespace

// The window type is kept and only a title and a close button are allowed, with no minimise or
// maximise. The width and height are given in twips and fixed. Sizing comes before Coloca_Na_Tela,
// so that the placement uses the final size.
void Prepara_Janela(QWidget *janela, const QString &nome, const QString &titulo, int larguraTwips,
                    int alturaTwips, Qt::WindowFlags extras)
{
    // The tracker is installed before the window can first be activated.
    Ativacoes::instancia();
    janela->setObjectName(nome);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setWindowFlags((janela->windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint
                           | extras);
    janela->setWindowTitle(titulo);
    setFixedSizeTwips(janela, larguraTwips, alturaTwips);
    Coloca_Na_Tela(janela);
    growToContentsWhenShown(janela);
}

// A resizable variant: the flags stay as they are and the size is given in pixels.
void Prepara_Janela_Ajustavel(QWidget *janela, const QString &nome, const QString &titulo, QSize tamanho)
{
    Ativacoes::instancia();
    janela->setObjectName(nome);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setWindowTitle(titulo);
    janela->resize(tamanho);
    Coloca_Na_Tela(janela);
}

bool Vem_De_Outra_Janela(const QWidget *janela)
{
    return Ativacoes::instancia().vemDeOutra(janela);
}

void Coloca_Na_Tela(QWidget *janela)
{
    // The screen's available area is the bound; the Maximise choice is used when the window does
    // not fit.
    placeInside(janela, availableArea(janela), TooLarge::Maximise);
}

void Coloca_Em_Cascata(QWidget *janela, const QRect &area)
{
    // The step of each window of the cascade is kept on it; a closed one
    // frees its step for the next.
    static QList<QPointer<QWidget>> abertas;
    // A window placed again drops its old step first, so it may get the same step back; deleted
    // and hidden windows free theirs.
    abertas.removeIf([janela](const QPointer<QWidget> &w) { return !w || !w->isVisible() || w == janela; });
    QList<int> ocupados;
    for (const QPointer<QWidget> &w : std::as_const(abertas))
        ocupados << w->property(PassoCascata).toInt();
    int passo = 0;
    // The lowest free step is used: with windows on steps 0 and 2, the new window gets step 1 at
    // (28, 28).
    while (ocupados.contains(passo))
        ++passo;
    const QRect livre = area.intersected(availableArea(janela));
    QPoint canto = livre.topLeft() + passo * QPoint(DeslocamentoCascata, DeslocamentoCascata);
    // A step that would leave too little room starts the cascade again.
    const QSize minima = janela->minimumSizeHint().expandedTo(janela->minimumSize()).grownBy(frameAllowance(janela));
    // The step is recorded even when the corner falls back to the top left, so the windows that
    // follow go on counting from it.
    if (canto.x() + minima.width() > livre.right() || canto.y() + minima.height() > livre.bottom())
        canto = livre.topLeft();
    janela->setProperty(PassoCascata, passo);
    abertas << janela;
    placeInside(janela, QRect(canto, livre.bottomRight()), TooLarge::Shrink, canto);
}

void Mantem_Acima(QWidget *janela, QWidget *dono)
{
    QWidget *acima = dono->window();
    // Becomes a dialog window and keeps its other flags.
    janela->setWindowFlags((janela->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    // winId creates the native windows, so that windowHandle() is not null for either window
    // below.
    janela->winId();
    acima->winId();
    // The transient parent keeps janela above the owner's top-level window.
    janela->windowHandle()->setTransientParent(acima->windowHandle());
}

void Coloca_Ao_Lado(QWidget *janela, QWidget *dono)
{
    QWidget *outra = dono->window();
    const QRect tela = availableArea(outra);
    QRect ocupada = outra->frameGeometry();
    const int salaEsquerda = ocupada.left() - tela.left();
    const int salaDireita = tela.right() - ocupada.right();
    // A tie goes to the right side.
    const bool aDireita = salaDireita >= salaEsquerda;
    const QMargins moldura = frameAllowance(janela);
    const int lados = moldura.left() + moldura.right();
    // Example: 300 pixels of room on the right, 100 on the left, a window 350 wide and a frame of
    // 10 on both sides gives falta 60.
    const int falta = janela->width() + lados - (aDireita ? salaDireita : salaEsquerda);
    if (falta > 0) {
        // The other window steps aside, away from the picker's side.
        const int passo = std::min(falta, std::max(0, aDireita ? salaEsquerda : salaDireita));
        const QPoint desvio(aDireita ? -passo : passo, 0);
        outra->move(outra->pos() + desvio);
        ocupada.translate(desvio);
    }
    const QRect livre = aDireita ? QRect(QPoint(ocupada.right() + 1, tela.top()), tela.bottomRight())
                                 : QRect(tela.topLeft(), QPoint(ocupada.left() - 1, tela.bottom()));
    const int minima = (janela->layout() ? janela->layout()->totalMinimumSize().width() : 0) + lados;
    // The window goes beside the other one only when the free strip can hold the layout's minimum
    // width; otherwise it goes over the whole screen from its far edge.
    if (livre.width() >= minima)
        // Against the other window (on its left the corner comes back inside the room).
        placeInside(janela, livre, TooLarge::Shrink, QPoint(aDireita ? livre.left() : livre.right(), ocupada.top()));
    else
        placeInside(janela, tela, TooLarge::Shrink, QPoint(aDireita ? tela.right() : tela.left(), ocupada.top()));
}

void Marca_Obrigatorio(QWidget *controle, bool obrigatorio)
{
    // The tag holds "1" for a mandatory control and is cleared otherwise.
    controle->setProperty(TagProperty, obrigatorio ? QStringLiteral("1") : QString());
}

bool E_Obrigatorio(const QWidget *controle)
{
    const QVariant tag = controle->property(TagProperty);
    if (!tag.isValid())
        return false;
    bool ok = false;
    // Any text that reads as the number 1, such as " 1 " or "1.0", counts; text that is not a
    // number gives false.
    const double n = tag.toString().trimmed().toDouble(&ok);
    return ok && n == 1.0;
}

// Only the first top-level window with that name, not yet closed here, is closed. It is then
// marked, so a second call passes over it while it waits for deletion, and a window without delete
// on close is deleted later here.
bool Fecha_Form(const QString &nome)
{
    const QList<QWidget *> janelas = QApplication::topLevelWidgets();
    for (QWidget *w : janelas) {
        if (w->objectName() != nome || w->property(Descarregada).toBool())
            continue;
        w->close();
        w->setProperty(Descarregada, true);
        if (!w->testAttribute(Qt::WA_DeleteOnClose))
            w->deleteLater();
        // True when a window was found and closed.
        return true;
    }
    return false;
}

void Alterna_Tab(QTabWidget *tab)
{
    // Expects tabs 0 and 1: the one now disabled is shown, and the other one is then disabled.
    const int mostrar = tab->isTabEnabled(1) ? 0 : 1;
    const int deixar = 1 - mostrar;
    // The tab to show is enabled before it becomes current; the other is disabled only after that.
    tab->setTabEnabled(mostrar, true);
    tab->setCurrentIndex(mostrar);
    tab->setTabEnabled(deixar, false);
}

bool Campo_Vazio(const QWidget *controle)
{
    // CaixaData comes before the other types, since its parts are a check box and a date box.
    if (auto *caixa = qobject_cast<const CaixaData *>(controle))
        return caixa->vazia();
    if (auto *edit = qobject_cast<const QLineEdit *>(controle)) {
        if (!edit->inputMask().isEmpty())
            return mascaraVazia(edit);
        // Text made only of blanks counts as empty.
        return edit->text().trimmed().isEmpty();
    }
    if (auto *combo = qobject_cast<const QComboBox *>(controle))
        return combo->currentText().trimmed().isEmpty();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(controle))
        return plain->toPlainText().trimmed().isEmpty();
    if (auto *rich = qobject_cast<const QTextEdit *>(controle))
        return rich->toPlainText().trimmed().isEmpty();
    // Any other type is never empty, so it is never reported.
    return false;
}

// Returns the last empty mandatory control in tab order that can take the focus, since each later
// one replaces foco. If none of them can take the focus, the last empty mandatory one is returned;
// null when there is none.
QWidget *Verifica_Campos(QWidget *janela)
{
    QWidget *foco = nullptr;
    QWidget *ultimo = nullptr;
    for (QWidget *w : emOrdemDeTab(janela)) {
        const bool tipoTestado = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<CaixaData *>(w);
        if (!tipoTestado || !E_Obrigatorio(w) || !Campo_Vazio(w))
            continue;
        ultimo = w;
        // A control that cannot take the focus (hidden, disabled) is passed over.
        if (w->isEnabled() && w->isVisibleTo(janela) && w->focusPolicy() != Qt::NoFocus)
            foco = w;
    }
    return foco ? foco : ultimo;
}

void Limpa_Controle(QWidget *w)
{
    // The tick box and date box of a CaixaData are left to their owner.
    if (parteDeCaixaData(w))
        return;
    if (auto *caixa = qobject_cast<CaixaData *>(w)) {
        // A CaixaData is set to today, not emptied.
        caixa->defineData(Clock::today());
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // Index -1 leaves no item chosen; an editable box also needs its text cleared.
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(QString());
    } else if (auto *date = qobject_cast<QDateTimeEdit *>(w)) {
        date->setDate(Clock::today());
    } else if (qobject_cast<QAbstractSpinBox *>(w)) {
        // number boxes keep their value
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        // The text part of a combo or spin box is cleared through its owner instead.
        if (!parteDeOutro(edit))
            edit->clear();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        plain->clear();
    } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
        rich->clear();
    } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
        check->setChecked(false);
    } else if (auto *radio = qobject_cast<QRadioButton *>(w)) {
        QButtonGroup *grupo = radio->group();
        const bool exclusivo = grupo && grupo->exclusive();
        const bool autoExclusivo = radio->autoExclusive();
        // An exclusive group or an auto-exclusive button does not let its checked button be
        // unchecked. Both are turned off for the uncheck and then restored.
        if (exclusivo)
            grupo->setExclusive(false);
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(autoExclusivo);
        if (exclusivo)
            grupo->setExclusive(true);
    }
}

void Limpa_Controles(QWidget *janela)
{
    // Every descendant, parts included; Limpa_Controle skips the parts itself.
    const QList<QWidget *> controles = janela->findChildren<QWidget *>();
    for (QWidget *w : controles)
        Limpa_Controle(w);
}

QLineEdit *Cria_Linha(QWidget *pai, const QString &nome, int maximo)
{
    auto *c = new QLineEdit(pai);
    c->setObjectName(nome);
    // A maximum of 0 or less keeps QLineEdit's default length.
    if (maximo > 0)
        c->setMaxLength(maximo);
    return c;
}

QLineEdit *Cria_Senha(QWidget *pai, const QString &nome, int maximo)
{
    QLineEdit *c = Cria_Linha(pai, nome, maximo);
    c->setEchoMode(QLineEdit::Password);
    return c;
}

QLineEdit *Cria_Oculta(QWidget *pai, const QString &nome, const QString &texto)
{
    QLineEdit *c = Cria_Linha(pai, nome);
    c->setText(texto);
    // Hidden, it only carries its text, which the window can still read and test.
    c->hide();
    return c;
}

QLineEdit *Cria_Chave(QWidget *pai, const QString &nome)
{
    QLineEdit *c = Cria_Linha(pai, nome);
    // A grey box at most 70 pixels wide, with black text.
    c->setMaximumWidth(70);
    c->setStyleSheet(QStringLiteral("QLineEdit { background-color: #C0C0C0; color: black; }"));
    return c;
}

QLabel *Cria_Estrela(QWidget *pai)
{
    // A red bold asterisk with no object name.
    QLabel *l = Cria_Rotulo(pai, QString(), QStringLiteral("*"));
    l->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    return l;
}

QPlainTextEdit *Cria_Texto(QWidget *pai, const QString &nome, int maximo, int linhas)
{
    auto *c = new QPlainTextEdit(pai);
    c->setObjectName(nome);
    // Tab moves the focus instead of inserting a tab character.
    c->setTabChangesFocus(true);
    c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (linhas > 0)
        c->setFixedHeight(c->fontMetrics().lineSpacing() * linhas + 12);
    if (maximo > 0)
        Limita_Texto(c, maximo);
    return c;
}

QLabel *Cria_Rotulo(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    if (!nome.isEmpty())
        l->setObjectName(nome);
    return l;
}

QPushButton *Cria_Botao(QWidget *pai, const QString &nome, const QString &texto, const QString &figura)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // The picture is taken from the resource path :/icons/24x24/<figura>.png.
    if (!figura.isEmpty())
        b->setIcon(QIcon(QStringLiteral(":/icons/24x24/%1.png").arg(figura)));
    // Not auto-default, so the button does not become the default one when it gets the focus.
    b->setAutoDefault(false);
    return b;
}

QPushButton *Cria_Botao(QWidget *pai, const QString &nome, const QString &texto, const QString &figura,
                        const QString &dica)
{
    QPushButton *b = Cria_Botao(pai, nome, texto, figura);
    b->setToolTip(dica);
    // The icon is shown at 24 by 24, the size of the pictures in that folder.
    b->setIconSize(QSize(24, 24));
    return b;
}

QPushButton *Botao_Cadastro(QWidget *pai, const QString &nome, const QString &texto)
{
    QPushButton *b = Cria_Botao(pai, nome, texto);
    b->setMinimumWidth(90);
    return b;
}

QPushButton *Botao_Pasta(QWidget *pai, const QString &nome)
{
    QPushButton *b = Cria_Botao(pai, nome, QString());
    // An icon-only button that shows the style's open folder icon.
    b->setIcon(pai->style()->standardIcon(QStyle::SP_DirOpenIcon));
    return b;
}

QPushButton *Botao_Dialogo(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // Auto-default: in a dialog, this button becomes the default one while it has the focus.
    b->setAutoDefault(true);
    return b;
}

QPushButton *Botao_Padrao(QWidget *pai, const QString &nome, const QString &texto)
{
    QPushButton *b = Botao_Dialogo(pai, nome, texto);
    // The dialog's default button, pressed by Enter.
    b->setDefault(true);
    return b;
}

QDateEdit *Cria_Data(QWidget *pai, const QString &nome)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(nome);
    // Shows day, month and year with a calendar drop-down and the program's locale, and gets the
    // section selection aids of Instala_Secoes_Data.
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setLocale(Fmt::locale());
    Instala_Secoes_Data(d);
    return d;
}

void Cor_Do_Texto(QWidget *controle, const QColor &cor)
{
    QPalette p = controle->palette();
    // Only the WindowText role changes: the one labels and check boxes draw their text with.
    p.setColor(QPalette::WindowText, cor);
    controle->setPalette(p);
}
