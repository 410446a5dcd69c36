/*
 * Drives a window's widgets as a user would in tests: showing and activating it, clicking buttons
 * and list rows, typing, choosing combo items and reading back what is shown. Each helper hands
 * the window and a control's name to controle and acts on the widget it yields. Two checks compare
 * what a list column's cells or header title need with the column's width, warning with both pixel
 * counts when they do not fit.
 */
#include "support/Controles.h"

#include "support/TestEnv.h"

#include "core/platform/lists/ListView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTest>
#include <QTimer>

void mostraAtiva(QWidget *janela)
{
    janela->show();
    QApplication::setActiveWindow(janela);
}

void esperaTimer1(QWidget *janela)
{
    // QTRY_VERIFY keeps processing events and retrying until the timer stops, failing the test if
    // it is still active when the macro's timeout runs out.
    QTRY_VERIFY(!controle<QTimer>(janela, "Timer1")->isActive());
}

void clica(QWidget *janela, const QString &nome)
{
    QTest::mouseClick(controle<QAbstractButton>(janela, nome), Qt::LeftButton);
}

void clicaLinha(ListView *lista, int linha)
{
    // Mouse positions are relative to the viewport, where item rectangles are drawn, so the click
    // lands on the row's centre.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->row(linha)).center());
}

bool colunaInteira(ListView *lista, int coluna)
{
    lista->scrollToTop();
    const int precisa = static_cast<QAbstractItemView *>(lista)->sizeHintForColumn(coluna);
    if (precisa > lista->columnWidth(coluna))
        qWarning("column %d: %d pixels wide, its cells need %d", coluna, lista->columnWidth(coluna), precisa);
    // A width equal to the need counts as whole: a need of 80 in an 80-pixel column passes, while
    // 81 warns and fails.
    return precisa <= lista->columnWidth(coluna);
}

bool cabecalhoInteiro(ListView *lista, int coluna)
{
    QHeaderView *cabecalho = lista->header();
    QStyleOptionHeader opcao;
    opcao.initFrom(cabecalho);
    opcao.text = lista->headerItem().text(coluna);
    opcao.section = coluna;
    const int precisa = cabecalho->style()->sizeFromContents(QStyle::CT_HeaderSection, &opcao, QSize(), cabecalho).width();
    if (precisa > lista->columnWidth(coluna))
        qWarning("header %d: %d pixels wide, its title needs %d", coluna, lista->columnWidth(coluna), precisa);
    return precisa <= lista->columnWidth(coluna);
}

void escreve(QWidget *janela, const QString &nome, const QString &texto)
{
    QWidget *w = controle(janela, nome);
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setFocus();
        e->clear();
        // Typing key by key lets each character pass the mask or validator and emits textEdited,
        // which setText does not emit.
        if (!e->inputMask().isEmpty() || e->validator())
            QTest::keyClicks(e, texto);  // through the mask or filter, as typed
        else
            e->setText(texto);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        p->setPlainText(texto);
    }
}

bool escolheNaLista(QWidget *janela, const QString &nome, const QString &texto)
{
    auto *combo = controle<QComboBox>(janela, nome);
    combo->showPopup();
    combo->hidePopup();
    const int i = combo->findText(texto, Qt::MatchExactly);
    if (i < 0)
        return false;
    combo->setCurrentIndex(i);
    // setCurrentIndex emits only currentIndexChanged, so activated is emitted by hand for handlers
    // that react to a user's choice.
    emit combo->activated(i);
    return true;
}

QString texto(QWidget *janela, const QString &nome)
{
    QWidget *w = controle(janela, nome);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->toPlainText();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return {};
}
