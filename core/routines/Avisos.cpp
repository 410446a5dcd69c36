/*
 * Shows warning boxes, optionally sending the focus to a field, and builds the texts of common
 * warnings. Envia_Foco finds the part of a field that can take the focus, ends any earlier
 * FocoEnviado on that part, attaches a new one as its child, focuses it and selects its contents.
 * FocoEnviado watches the part and its window, so the part is made ready again each time it
 * regains the focus until the user acts. Foco_De_Aviso reports whether a part still carries an
 * active one. Avisa_Banco_Indisponivel shows and clears only the listed pending errors.
 */
#include "core/routines/Avisos.h"

#include "core/platform/base/Formats.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace {

// The part of `campo` that takes the focus: its focus proxy (a date box's
// editor), or, when that cannot take it now (an empty date box locks its
// editor), its first part that can.
QWidget *parteComFoco(QWidget *campo)
{
    // Follows the proxy chain to its innermost end, not just one step.
    QWidget *alvo = campo;
    while (alvo->focusProxy())
        alvo = alvo->focusProxy();
    if (alvo->isEnabled())
        return alvo;
    // The search is recursive; the first enabled, tab-focusable, not hidden part wins, and with
    // none the disabled end of the proxy chain is returned anyway.
    const QList<QWidget *> partes = campo->findChildren<QWidget *>();
    for (QWidget *parte : partes) {
        if (parte->isEnabled() && (parte->focusPolicy() & Qt::TabFocus) && !parte->isHidden())
            return parte;
    }
    return alvo;
}

// Makes what the user types next replace what the field holds.
void deixaPronto(QWidget *campo)
{
    // QDateTimeEdit is itself a QAbstractSpinBox, so it must be tested before that branch; it
    // selects its first section rather than all of its text.
    if (auto *data = qobject_cast<QDateTimeEdit *>(campo)) {
        if (data->sectionCount() > 0)
            data->setSelectedSection(data->sectionAt(0));
    } else if (auto *combo = qobject_cast<QComboBox *>(campo)) {
        // A combo that is not editable has no line edit, so only its open list is closed.
        if (combo->view()->isVisible())
            combo->hidePopup();
        if (QLineEdit *linha = combo->lineEdit())
            linha->selectAll();
    } else if (auto *numero = qobject_cast<QAbstractSpinBox *>(campo)) {
        numero->selectAll();
    } else if (auto *linha = qobject_cast<QLineEdit *>(campo)) {
        linha->selectAll();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(campo)) {
        plain->selectAll();
    } else if (auto *rich = qobject_cast<QTextEdit *>(campo)) {
        rich->selectAll();
    }
}

// Kept on a field a box has sent the focus to, until the user acts on it:
// each time the field gets the focus (the window back at the front after
// the box) it is made ready again, once the field's own handling of the
// focus is done.
class FocoEnviado : public QObject
{
public:
    // Parented to the field, so it is destroyed with it; the window is watched too, to see the
    // user move on elsewhere.
    explicit FocoEnviado(QWidget *campo)
        : QObject(campo)
        , m_campo(campo)
        , m_janela(campo->window())
    {
        campo->installEventFilter(this);
        m_janela->installEventFilter(this);
    }

    bool ativo() const { return m_ativo; }

    // A second call returns at once; deleteLater is used because this may run inside its own
    // eventFilter.
    void encerra()
    {
        if (!m_ativo)
            return;
        m_ativo = false;
        m_campo->removeEventFilter(this);
        if (m_janela)
            m_janela->removeEventFilter(this);
        deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_ativo)
            return false;
        // Window events never end the marker except a reactivation with the focus on another
        // widget.
        if (watched == m_janela && watched != m_campo) {
            // Back at the front with the focus elsewhere: the user went on.
            if (event->type() == QEvent::WindowActivate && m_janela->focusWidget() != m_campo)
                encerra();
            return false;
        }
        switch (event->type()) {
        case QEvent::FocusIn:
            // Deferred with a zero timer so the selection comes after the field's own focus
            // handling; the QPointer and ativo() skip it when the marker has ended or gone before
            // the timer fires.
            QTimer::singleShot(0, m_campo, [campo = m_campo, self = QPointer<FocoEnviado>(this)] {
                if (self && self->ativo())
                    deixaPronto(campo);
            });
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason razao = static_cast<QFocusEvent *>(event)->reason();
            // Losing the focus to the window going inactive (the box) or to a popup keeps the
            // marker; any other reason means the user went on.
            if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
                encerra();
            break;
        }
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            encerra();
            break;
        default:
            break;
        }
        // No event is ever consumed.
        return false;
    }

private:
    QWidget *m_campo;
    QPointer<QWidget> m_janela;
    bool m_ativo = true;
};

// Only an active marker counts: an ended one may still be a child until deleteLater runs.
FocoEnviado *focoEnviado(const QWidget *campo)
{
    for (QObject *filho : campo->children()) {
        auto *m = dynamic_cast<FocoEnviado *>(filho);
        if (m && m->ativo())
            return m;
    }
    return nullptr;
}

}  // namespace

void Avisa(QWidget *janela, const QString &texto, int flags, QWidget *foco)
{
    Dialogs::message(janela, texto, flags, QStringLiteral("Aviso"));
    if (foco)
        Envia_Foco(foco);
}

void Envia_Foco(QWidget *campo)
{
    // The marker sits on this part, so Foco_De_Aviso finds it only when given the same part.
    QWidget *alvo = parteComFoco(campo);
    // Ending the earlier marker keeps at most one active on a part.
    if (FocoEnviado *anterior = focoEnviado(alvo))
        anterior->encerra();
    // Created before setFocus so the FocusIn that follows already schedules the deferred readying.
    new FocoEnviado(alvo);
    alvo->setFocus(Qt::OtherFocusReason);
    deixaPronto(alvo);
}

bool Foco_De_Aviso(const QWidget *campo)
{
    return focoEnviado(campo) != nullptr;
}

QString Texto_Nao_Encontrado(const QString &oQue)
{
    return oQue + QStringLiteral(" não foi encontrado: ele pode ter sido excluído.");
}

void Avisa_Nao_Encontrado(QWidget *janela, qint64 chave)
{
    Avisa(janela, Texto_Nao_Encontrado(QStringLiteral("O registro ") + Fmt::zeros(chave, 4)), Msg::Exclamation);
}

bool Avisa_Banco_Indisponivel(QWidget *janela)
{
    // Any other error returns false and stays pending, for the caller to show with its own origin.
    if (!Err::is(ErrorNumber::DatabaseInUse) && !Err::is(ErrorNumber::DatabaseReadOnly)
        && !Err::is(ErrorNumber::RecordChanged) && !Err::is(ErrorNumber::RelatedRecordRequired)
        && !Err::is(ErrorNumber::DuplicateKey) && !Err::is(ErrorNumber::DiskFull))
        return false;
    Avisa(janela, Err::description(), Msg::OKOnly | Msg::Exclamation);
    Err::clear();
    return true;
}

QString Texto_Falha_Gravacao(const QString &arquivo)
{
    return QStringLiteral("Não foi possível gravar o arquivo %1. Verifique se a pasta existe e se "
                          "você tem permissão para gravar nela.")
        .arg(QDir::toNativeSeparators(arquivo));
}

QString Texto_Arquivo_Ilegivel(const QString &arquivo, const QString &porque)
{
    return QStringLiteral("O arquivo %1 existe, mas não pode ser lido (%2). Peça ao responsável pela informática "
                          "que devolva ao seu usuário a permissão de ler esse arquivo ou que o restaure de uma "
                          "cópia.")
        .arg(QDir::toNativeSeparators(arquivo), porque);
}

QString Texto_Arquivo_Danificado(const QString &arquivo, const QString &porque)
{
    return QStringLiteral("O arquivo %1 pode ser lido, mas está incompleto ou danificado (%2). Peça ao responsável "
                          "pela informática que o restaure de uma cópia.")
        .arg(QDir::toNativeSeparators(arquivo), porque);
}

void Avisa_Falha_Gravacao(QWidget *janela, const QString &arquivo)
{
    // A pending error's own words are preferred to the generic text; it is cleared either way
    // before the box.
    const QString texto = Err::pending() ? Err::description() : Texto_Falha_Gravacao(arquivo);
    Err::clear();
    Avisa(janela, texto, Msg::OKOnly | Msg::Exclamation);
}
