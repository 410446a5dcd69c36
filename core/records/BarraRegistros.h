#pragma once

#include "core/records/Edicao.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>

class QAbstractButton;
class QGroupBox;
class QHBoxLayout;

// The commands of a window that shows one record at a time and steps
// through the records newest first (a record of `Navegador`): the bar of
// six picture buttons "Incluir", "Gravar", "Alterar", "Excluir", "Cancel"
// and "Imprimir", and the two arrows "<<" (one newer) and ">>" (one older)
// in a frame of their own, offered as the window's state of editing
// (Edicao) says, with the window's frames.
//
// Each window names the buttons as its form numbers them (the index of
// each in its button array) and lays out the bar and the arrows' frame
// where it wants them:
//
//     m_barra = new BarraRegistros(forma, this);       // forma: names, indices, captions
//     m_barra->Liga_Edicao({m_frame3});                 // open only while entering or altering
//     connect(m_barra, &BarraRegistros::clicado, this, &JanelaPedido::Command1_Click);
//     connect(m_barra, &BarraRegistros::seta, this, &JanelaPedido::Command4_Click);
//     layout->addWidget(m_barra); layout->addWidget(m_barra->Setas());
//     m_barra->Habilita_botoes(m_edicao);              // after each change of state
//
// Entering or altering offers only "Gravar", "Cancel" and the widgets of
// Liga_Edicao; browsing offers the other buttons, the arrows and the
// widgets of Liga_Navegacao, and locks those of Liga_Edicao. The bar
// starts browsing with "Gravar" and "Cancel" off and leaves the window's
// widgets as they are.
class BarraRegistros : public QWidget
{
    Q_OBJECT
public:
    enum class Botao {
        Incluir,
        Gravar,
        Alterar,
        Excluir,
        Cancel,
        Imprimir
    };

    struct Forma
    {
        QString nomeBotoes = QStringLiteral("Command1");  // the buttons' array: "Command1_3" ...
        std::array<int, 6> indices{};                     // each Botao's index in it, in Botao's order
        QString nomeSetas;                                // the arrows' array: "Command4_0", "Command4_1"
        QString nomeQuadroSetas;                          // the arrows' frame's objectName
        QString tituloSetas;                              // its caption
        Qt::Orientation orientacao = Qt::Vertical;        // the bar's
        bool cancelAposExcluir = false;                   // "Cancel" stays offered after a deletion
    };

    BarraRegistros(const Forma &forma, QWidget *janela);

    QAbstractButton *botao(Botao b) const { return m_botoes[size_t(b)]; }
    // The arrows' frame, made with the window as parent; the window lays it
    // out and may put more beside the arrows (LinhaSetas).
    QGroupBox *Setas() const { return m_quadroSetas; }
    QHBoxLayout *LinhaSetas() const { return m_linhaSetas; }

    // Widgets offered only while browsing (the window's choice of record,
    // its other commands), and only while editing (the record's fields).
    void Liga_Navegacao(const QList<QWidget *> &widgets) { m_navegacao += widgets; }
    void Liga_Edicao(const QList<QWidget *> &widgets) { m_camposEdicao += widgets; }

    // Offers the buttons, arrows and widgets of that state.
    void Habilita_botoes(const Edicao &edicao);
    // After a deletion, once the window browses again (Habilita_botoes with
    // no editing): "Cancel" stays offered where the form says so
    // (Forma::cancelAposExcluir).
    void Excluido();

    // The buttons in the order they stand, for the window's tab order.
    QList<QWidget *> OrdemTab() const;

signals:
    void clicado(BarraRegistros::Botao botao);
    // 0 "<<", 1 ">>".
    void seta(int indice);

private:
    Forma m_forma;
    std::array<QAbstractButton *, 6> m_botoes{};
    std::array<QAbstractButton *, 2> m_setas{};
    QGroupBox *m_quadroSetas = nullptr;
    QHBoxLayout *m_linhaSetas = nullptr;
    QList<QWidget *> m_navegacao;
    QList<QWidget *> m_camposEdicao;
};
