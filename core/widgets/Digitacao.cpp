#include "core/widgets/Digitacao.h"

#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/lists/TypingFilter.h"
#include "core/routines/Avisos.h"
#include "core/routines/Rotinas.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// Runs `acao` on the events of one widget; owned by the widget.
class Observador : public QObject
{
public:
    using Acao = std::function<bool(QEvent *)>;

    Observador(QWidget *alvo, Acao acao)
        : QObject(alvo)
        , m_acao(std::move(acao))
    {
        alvo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == parent() && m_acao(event);
    }

private:
    Acao m_acao;
};

// Runs `acao` once, the next time the window that holds `caixa` now is
// activated; owned by the box.
class NaVoltaDaJanela : public QObject
{
public:
    NaVoltaDaJanela(QWidget *caixa, std::function<void()> acao)
        : QObject(caixa)
        , m_janela(caixa->window())
        , m_acao(std::move(acao))
    {
        m_janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_janela && event->type() == QEvent::WindowActivate && m_acao) {
            m_janela->removeEventFilter(this);
            std::exchange(m_acao, nullptr)();
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_janela;
    std::function<void()> m_acao;
};

// The first blank of a masked box: a place that shows the blank character
// where an empty box of the same mask shows it too, so that a typed
// character that looks like the blank is not taken for one; -1 when the box
// is full.
int primeiroBranco(const QLineEdit *caixa)
{
    const QString mascara = caixa->inputMask();
    const qsizetype ponto = mascara.lastIndexOf(QLatin1Char(';'));
    const QChar branco = ponto >= 0 && ponto + 1 < mascara.size() ? mascara.at(ponto + 1) : QLatin1Char(' ');
    QLineEdit vazia;
    vazia.setInputMask(mascara);
    const QString mostrado = caixa->displayText();
    const QString molde = vazia.displayText();
    for (qsizetype i = 0; i < mostrado.size() && i < molde.size(); ++i) {
        if (mostrado.at(i) == branco && molde.at(i) == branco)
            return int(i);
    }
    return -1;
}

class CliqueMascaras : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *caixa = qobject_cast<QLineEdit *>(watched);
            if (caixa && !caixa->inputMask().isEmpty() && !caixa->hasSelectedText()) {
                const int branco = primeiroBranco(caixa);
                if (branco >= 0 && caixa->cursorPosition() > branco)
                    caixa->setCursorPosition(branco);
            }
        }
        return false;
    }
};

// The failure of a box's type-ahead, kept to be told once the typing
// pauses: a box raised at a key would take the keys typed after it.
class FalhaDaBusca : public QObject
{
public:
    // Without a key for this long, the typing has paused.
    static constexpr int PausaMs = 1000;

    explicit FalhaDaBusca(QLineEdit *caixa)
        : QObject(caixa)
        , m_caixa(caixa)
    {
        m_pausa.setSingleShot(true);
        m_pausa.setInterval(PausaMs);
        QObject::connect(&m_pausa, &QTimer::timeout, this, [this] { conta(); });
        // Every key in the box puts the telling off.
        QObject::connect(caixa, &QLineEdit::textEdited, this, [this] {
            if (m_pausa.isActive())
                m_pausa.start();
        });
    }

    // The completion failed: the pending error is kept to be told (the
    // first time) and leaves Err.
    void falhou()
    {
        if (!m_dita && m_numero == 0) {
            m_numero = Err::number();
            m_descricao = Err::description();
            m_fonte = Err::source();
            m_pausa.start();
        }
        Err::clear();
    }

    // The completion worked: a failure to come is told again.
    void funcionou()
    {
        m_dita = false;
        m_numero = 0;
        m_pausa.stop();
    }

private:
    void conta()
    {
        // A click under way (on a button of the window) ends first.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            m_pausa.start();
            return;
        }
        if (!m_caixa->isVisible()) {
            m_numero = 0;
            return;
        }
        m_dita = true;
        Err::raise(m_numero, m_descricao, m_fonte);
        m_numero = 0;
        // The origin every type-ahead box shares, as its change handler gave it.
        Mostra_Erro(m_caixa, QStringLiteral("Função cmbnome_Change"));
    }

    QLineEdit *m_caixa;
    QTimer m_pausa;
    bool m_dita = false;
    int m_numero = 0;
    QString m_descricao;
    QString m_fonte;
};
// What follows the typed text in a completion that begins with it as the
// type-ahead compares texts (folded), however either composes its letters:
// "Á" may be one character or an "A" and an accent. The accents of the
// last letter typed belong to it. Empty when the completion does not begin
// with the text.
QString restoDaCompletacao(const QString &achado, const QString &texto)
{
    const QString digitado = Database::fold(texto);
    for (qsizetype n = 1; n <= achado.size(); ++n) {
        if (Database::fold(achado.left(n)) != digitado)
            continue;
        while (n < achado.size() && achado.at(n).category() == QChar::Mark_NonSpacing)
            ++n;
        return achado.mid(n);
    }
    return QString();
}

}  // namespace

void Instala_Clique_Mascaras()
{
    static QPointer<CliqueMascaras> instalado;
    if (instalado || !QCoreApplication::instance())
        return;
    instalado = new CliqueMascaras(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(instalado);
}

void Instala_Maiusculas(QLineEdit *caixa, const QString &recusados)
{
    TypingFilter::install(caixa, [recusados](QLineEdit *, int &codigo) {
        if (codigo == TypingFilter::Backspace)
            return;
        const QChar c{char16_t(codigo)};
        if (recusados.contains(c)) {
            codigo = 0;
            return;
        }
        const QString maiuscula = QString(c).toUpper();
        // A letter whose capital is two letters ("ß") stays as typed.
        if (maiuscula.size() == 1)
            codigo = maiuscula.at(0).unicode();
    });
}

void Instala_Recusa(QLineEdit *caixa, const QString &recusados)
{
    TypingFilter::install(caixa, [recusados](QLineEdit *, int &codigo) {
        if (codigo != TypingFilter::Backspace && recusados.contains(QChar(char16_t(codigo))))
            codigo = 0;
    });
}

void Instala_Enter_Tab(QWidget *caixa)
{
    new Observador(caixa, [caixa](QEvent *e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(caixa, &tab);
        return true;
    });
}

void Instala_Seleciona_Tudo(QLineEdit *caixa)
{
    // Whether the box had the focus when its window went to the back (a box
    // of the window's own opened, the clerk went to another program), until
    // the window comes back: with the focus elsewhere, the mark goes.
    auto tinhaFoco = std::make_shared<bool>(false);
    new Observador(caixa, [caixa, tinhaFoco](QEvent *e) {
        if (e->type() == QEvent::FocusOut) {
            *tinhaFoco = static_cast<QFocusEvent *>(e)->reason() == Qt::ActiveWindowFocusReason;
            const QObjectList filhos = caixa->children();
            const bool esperando = std::any_of(filhos.begin(), filhos.end(), [](QObject *filho) {
                return dynamic_cast<NaVoltaDaJanela *>(filho) != nullptr;
            });
            if (*tinhaFoco && !esperando)
                new NaVoltaDaJanela(caixa, [caixa, tinhaFoco] {
                    if (caixa->window()->focusWidget() != caixa)
                        *tinhaFoco = false;
                });
        } else if (e->type() == QEvent::FocusIn) {
            // The window coming back to the front gives the box back the
            // focus it had: the text and the caret stay as they were, so the
            // next key does not replace what was typed. The focus sent here
            // while the window was at the back (a warning that sends the
            // clerk to this box) selects, like any other. After the mouse
            // press that gave the focus has placed the caret.
            const bool volta = static_cast<QFocusEvent *>(e)->reason() == Qt::ActiveWindowFocusReason && *tinhaFoco;
            *tinhaFoco = false;
            if (!volta)
                QTimer::singleShot(0, caixa, &QLineEdit::selectAll);
        }
        return false;
    });
}

void Instala_Secoes_Data(QDateTimeEdit *data)
{
    auto *texto = data->findChild<QLineEdit *>();
    if (!texto)
        return;
    // The clicks land on the box's text, the keys on the box.
    new Observador(texto, [data, texto](QEvent *e) {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton
            && !texto->hasSelectedText())
            QTimer::singleShot(0, data, [data] {
                if (data->hasFocus() && data->currentSection() != QDateTimeEdit::NoSection)
                    data->setSelectedSection(data->currentSection());
            });
        return false;
    });
    new Observador(data, [data](QEvent *e) {
        if (e->type() != QEvent::KeyPress || data->sectionCount() == 0)
            return false;
        auto *tecla = static_cast<QKeyEvent *>(e);
        if (tecla->matches(QKeySequence::SelectAll)
            || (tecla->key() == Qt::Key_Home && tecla->modifiers() == Qt::NoModifier)) {
            data->setSelectedSection(data->sectionAt(0));
            return true;
        }
        if (tecla->key() == Qt::Key_End && tecla->modifiers() == Qt::NoModifier) {
            data->setSelectedSection(data->sectionAt(data->sectionCount() - 1));
            return true;
        }
        return false;
    });
}

QString Nome_Proprio(const QString &texto)
{
    QString out = texto.toLower();
    bool inicio = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isSpace()) {
            inicio = true;
            continue;
        }
        if (inicio) {
            const QString m = QString(c).toUpper();
            if (m.size() == 1)
                out[i] = m.at(0);
        }
        inicio = false;
    }
    return out;
}

void Instala_Nome_Proprio(QLineEdit *caixa)
{
    new Observador(caixa, [caixa](QEvent *e) {
        if (e->type() == QEvent::FocusOut) {
            const QString proprio = Nome_Proprio(caixa->text());
            if (proprio != caixa->text())
                caixa->setText(proprio);
        }
        return false;
    });
}

void Instala_Busca_Automatica(QLineEdit *caixa, std::function<bool()> ligada,
                              std::function<QString(const QString &)> completa)
{
    // A failure is kept to be told once (FalhaDaBusca); the box goes on as typed.
    auto *falha = new FalhaDaBusca(caixa);
    completa = [falha, completa = std::move(completa)](const QString &texto) {
        Err::clear();
        const QString achado = completa(texto);
        if (Err::pending()) {
            falha->falhou();
            return texto;
        }
        falha->funcionou();
        return achado;
    };
    // The length of the text the user had before the edit: a longer text
    // is typing, a shorter one deleting.
    auto anterior = std::make_shared<qsizetype>(caixa->text().size());
    QObject::connect(caixa, &QLineEdit::textChanged, caixa, [caixa, anterior] {
        // Changes by the program (emptied, filled) start a new count.
        if (!caixa->isModified())
            *anterior = caixa->text().size();
    });
    QObject::connect(caixa, &QLineEdit::textEdited, caixa,
                     [caixa, anterior, ligada = std::move(ligada), completa = std::move(completa)](const QString &texto) {
                         const bool digitou = texto.size() > *anterior;
                         *anterior = texto.size();
                         if (!digitou || texto.isEmpty() || caixa->cursorPosition() != texto.size() || !ligada())
                             return;
                         const QString resto = restoDaCompletacao(completa(texto), texto);
                         if (resto.isEmpty())
                             return;
                         // setText is not an edit: it completes nothing further.
                         caixa->setText(texto + resto);
                         caixa->setModified(true);
                         *anterior = texto.size();
                         // Counted in characters, not in letters: an accent of its own is one.
                         caixa->setSelection(int(caixa->text().size()), -int(resto.size()));
                     });
}

void Instala_Abre_Lista(QComboBox *combo)
{
    new Observador(combo, [combo](QEvent *e) {
        if (e->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason razao = static_cast<QFocusEvent *>(e)->reason();
        // Nor when a box sent the focus here: its Enter would pick from the list.
        if (razao == Qt::PopupFocusReason || razao == Qt::ActiveWindowFocusReason || Foco_De_Aviso(combo))
            return false;
        // After the focus has settled (a click on the arrow drops the list itself).
        QTimer::singleShot(0, combo, [combo] {
            if (combo->hasFocus() && combo->count() > 0 && !combo->view()->isVisible() && !Foco_De_Aviso(combo))
                combo->showPopup();
        });
        return false;
    });
    if (!combo->lineEdit())
        return;
    new Observador(combo->view(), [combo](QEvent *e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *tecla = static_cast<QKeyEvent *>(e);
        const bool escreve = tecla->key() == Qt::Key_Backspace
            || (!tecla->text().isEmpty() && tecla->text().at(0).isPrint());
        if (!escreve)
            return false;
        combo->hidePopup();
        QKeyEvent copia(QEvent::KeyPress, tecla->key(), tecla->modifiers(), tecla->text());
        QCoreApplication::sendEvent(combo->lineEdit(), &copia);
        return true;
    });
}
