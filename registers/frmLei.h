#pragma once

#include "core/Registro.h"

#include <QWidget>

#include <optional>

class ListaCadastro;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Editor of the legal clauses ("Inciso"): one page with a strip of buttons,
// the record frame (enabled only while a clause is entered or changed) and
// the list. Three states: browsing, entering a new clause, changing one.
class frmLei : public QWidget
{
    Q_OBJECT
public:
    explicit frmLei(QWidget *parent = nullptr);

    // Nothing while browsing; Inclui while a new clause is entered, Altera
    // while the picked one is changed.
    std::optional<Gravacao> modoGravacao() const { return m_modo; }
    std::optional<qint64> chaveEscolhida() const;

public slots:
    void incluir();
    void alterar();
    void cancelar();
    void gravar();
    void excluirItem();

private:
    void navegacao();
    void edicao(Gravacao modo);
    void recarrega();
    void carregaTipos();
    void aviso(const QString &texto, int flags, QWidget *foco = nullptr);

    QGroupBox *m_frame = nullptr;
    QLineEdit *m_seq = nullptr;        // Text1
    QComboBox *m_tipo = nullptr;       // Combo1
    QLineEdit *m_chaveTipo = nullptr;  // Text3
    QPlainTextEdit *m_descricao = nullptr;  // Text2
    QLineEdit *m_categoria = nullptr;  // Text4
    QComboBox *m_prazo = nullptr;      // Combo4
    QCheckBox *m_ativo = nullptr;      // Check1
    ListaCadastro *m_lista = nullptr;
    QPushButton *m_incluir = nullptr;
    QPushButton *m_gravar = nullptr;
    QPushButton *m_alterar = nullptr;
    QPushButton *m_cancelar = nullptr;
    qint64 m_chaveEditada = 0;
    std::optional<Gravacao> m_modo;
};
