#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

class QColor;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// Window utilities shared by the entry windows.

// The start of the constructor of every window of a fixed size: its given
// name and caption, deleted when closed, a frame with the caption and the
// close box only (plus `extras`, such as Qt::WindowStaysOnTopHint), the size
// its form gives in twips, placed on the screen (Coloca_Na_Tela); as it is
// first shown it grows to what its layout needs at least, where that size
// is too small for its controls. The window type the constructor gave (a
// dialog, a window) stays.
void Prepara_Janela(QWidget *janela, const QString &nome, const QString &titulo, int larguraTwips,
                    int alturaTwips, Qt::WindowFlags extras = {});

// The same for a window the user may resize: its given name and caption,
// deleted when closed, the size it opens with (pixels), placed on the
// screen (Coloca_Na_Tela). Its window flags stay as the constructor gave.
void Prepara_Janela_Ajustavel(QWidget *janela, const QString &nome, const QString &titulo, QSize tamanho);

// Whether the window, being activated now (its changeEvent at the
// activation), comes from another window of the program: false when it
// comes back from one of its own boxes or dialogs, or from another
// program, where the focus must stay where the user or the box left it.
// Followed from the first window the program prepares (Prepara_Janela).
bool Vem_De_Outra_Janela(const QWidget *janela);

// Where every window opens: inside its screen's available area, its frame
// included, centred. A window that the area cannot hold is made to fit: one
// of a fixed size gets a smaller size, one that resizes opens maximised
// (the main window on a screen smaller than its designed size).
void Coloca_Na_Tela(QWidget *janela);

// Where a window of a cascade opens: inside `area` (global coordinates, the
// part of the screen its opener leaves free), the first at the area's
// top-left corner and each one opened while others of the cascade are
// still open a step right and down of them, in the first free step; a
// window taller or wider than what is left of the area is made smaller.
void Coloca_Em_Cascata(QWidget *janela, const QRect &area);

// Keeps a window above the window of `dono` while both are open, whatever
// the user clicks, without making it owned by it: it is not deleted with
// it. The window manager keeps a dialog over the window it belongs to (on
// X11, WM_TRANSIENT_FOR), not a plain window: the window becomes a
// dialog, not modal. Called before it is first shown.
void Mantem_Acima(QWidget *janela, QWidget *dono);

// Where a picker opens: beside the window of `dono`, on the side with more
// room, its top in line with that window's, so that it covers none of it.
// When neither side has room enough, that window first steps aside as far
// as the screen lets it, and the picker is made narrower to the room left
// (never below what its layout needs).
void Coloca_Ao_Lado(QWidget *janela, QWidget *dono);

// Controls made with their given names, as the entry windows lay them out,
// the parent first: a label (`nome` empty: a label without a name; a picture
// is a label given its pixmap); a line box (with a length limit above 0); a
// line box that shows a dot for each character typed (a password); a line
// box the user never sees, holding what the window works on (a date, a
// sequence, the file last exported) with `texto` in it; a box of several
// lines with a vertical scroll bar and Tab moving on, `linhas` lines high
// (0: as high as the window makes it) and at most `maximo` characters (0:
// no limit).
QLabel *Cria_Rotulo(QWidget *pai, const QString &nome, const QString &texto);
QLineEdit *Cria_Linha(QWidget *pai, const QString &nome, int maximo = 0);
QLineEdit *Cria_Senha(QWidget *pai, const QString &nome, int maximo = 0);
QLineEdit *Cria_Oculta(QWidget *pai, const QString &nome, const QString &texto = QString());
QPlainTextEdit *Cria_Texto(QWidget *pai, const QString &nome, int maximo, int linhas);

// Buttons made with their given names that Enter never presses (Space does,
// and a click): with a `figura`, a picture of the program's icons
// (":/icons/24x24/<figura>.png") at the style's size for buttons; with a
// `dica` as well, the tooltip and that picture at 24 pixels (the picture
// buttons of the trip windows); a command button of the register windows
// and dialogs ("OK", "Gravar"), at least 90 pixels wide; the button beside
// a path box that browses for it, with the style's open-folder picture.
QPushButton *Cria_Botao(QWidget *pai, const QString &nome, const QString &texto, const QString &figura = QString());
QPushButton *Cria_Botao(QWidget *pai, const QString &nome, const QString &texto, const QString &figura,
                        const QString &dica);
QPushButton *Botao_Cadastro(QWidget *pai, const QString &nome, const QString &texto);
QPushButton *Botao_Pasta(QWidget *pai, const QString &nome);

// Buttons that Enter presses. The window's default button, drawn as such:
// Enter presses it while it has the focus and, in a dialog, while any other
// control that leaves Enter to its window has it (a window that is no
// dialog connects its boxes' Enter itself). A dialog's button that Enter
// presses only while it has the focus, as Qt makes a dialog's buttons; the
// default button stays the one Enter presses elsewhere.
QPushButton *Botao_Padrao(QWidget *pai, const QString &nome, const QString &texto);
QPushButton *Botao_Dialogo(QWidget *pai, const QString &nome, const QString &texto);

// A date box made with its given name: dates shown "dd/MM/yyyy" in the
// program's locale, a calendar dropping down, a click selecting the section
// under it (Instala_Secoes_Data). The caller sets its date and any bounds.
QDateEdit *Cria_Data(QWidget *pai, const QString &nome);

// A narrow box that shows a record's key, never typed (the trip's, the
// transport sheet's): grey, its number in black also while the box or its
// frame is disabled, so that it stays readable.
QLineEdit *Cria_Chave(QWidget *pai, const QString &nome);

// The mark of a required field beside its caption: a red "*", bold.
QLabel *Cria_Estrela(QWidget *pai);

// Paints a control's text (a label's, most often) in `cor`; the rest of its
// palette stays.
void Cor_Do_Texto(QWidget *controle, const QColor &cor);

// Makes a control's text bold, the rest of its font staying, and gives the
// control back: Negrito(Cria_Rotulo(pai, nome, texto)).
template<class Controle>
Controle *Negrito(Controle *controle)
{
    auto fonte = controle->font();
    fonte.setBold(true);
    controle->setFont(fonte);
    return controle;
}

// Gives a control's text the size of `pontos` points, and the family
// `familia` where one is given (the lettering of the splash), the rest of
// its font staying, and gives the control back:
// Negrito(Letra(Cria_Rotulo(pai, nome, texto), 22)).
template<class Controle>
Controle *Letra(Controle *controle, qreal pontos, const QString &familia = QString())
{
    auto fonte = controle->font();
    if (!familia.isEmpty())
        fonte.setFamily(familia);
    fonte.setPointSizeF(pontos);
    controle->setFont(fonte);
    return controle;
}

// The property that marks a required field: a text box (QLineEdit,
// QPlainTextEdit, QTextEdit), a combo box, a masked box (QLineEdit with an
// input mask) or a date box that can be empty (CaixaData) whose "tag" reads
// as the number 1 must be filled before a save.
inline constexpr const char *TagProperty = "tag";

// Marks (or unmarks) a control as a required field.
void Marca_Obrigatorio(QWidget *controle, bool obrigatorio = true);
bool E_Obrigatorio(const QWidget *controle);

// Closes the open window whose objectName is `nome` (exact, case counts),
// running its own closing, and says whether there was one. The main window
// uses it to make its commands open/close toggles.
bool Fecha_Form(const QString &nome);

// Switches a two-page tab control between its list page (0) and its record
// page (1): the page shown is the only one enabled, so the user cannot
// change pages by clicking the tabs.
void Alterna_Tab(QTabWidget *tab);

// The control to mend when a required control of the window is empty (the
// last empty one in tab order that can take the focus), null when none is.
// A text of blanks only counts as empty, a masked box while it holds none
// of its characters (a blank CPF or year), a CaixaData while it holds no
// date. Shows nothing and leaves the focus where it is: the caller warns
// and sends the focus there with its box (Avisa), so that no list drops
// over the box.
QWidget *Verifica_Campos(QWidget *janela);

// Whether one control counts as empty for Verifica_Campos (tag aside).
bool Campo_Vazio(const QWidget *controle);

// Empties the window's input controls: texts, masked and combo boxes
// (combo boxes are left with no choice), check boxes and option buttons
// cleared, date boxes (CaixaData too) set to today. Lists keep their rows.
void Limpa_Controles(QWidget *janela);

// The same for one control.
void Limpa_Controle(QWidget *controle);
