#pragma once

#include "core/records/Edicao.h"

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
    std::optional<Gravacao> modoGravacao() const { return m_edicao.Modo(); }
    std::optional<qint64> chaveEscolhida() const;

public slots:
    void incluir();
    void alterar();
    void cancelar();
    void gravar();

private:
    // Enters that state: the frame, the key box and the buttons.
    void Habilita_botoes(const Edicao &edicao);
    void recarrega();
    void carregaTipos();
    void aviso(const QString &texto, int flags, QWidget *foco = nullptr);

    QGroupBox *m_frame1 = nullptr;
    QLineEdit *m_text1 = nullptr;       // the clause's key
    QComboBox *m_combo1 = nullptr;      // the advance type
    QLineEdit *m_text3 = nullptr;       // the advance type's key
    QPlainTextEdit *m_text2 = nullptr;  // the clause's text
    QLineEdit *m_text4 = nullptr;       // the category
    QComboBox *m_combo4 = nullptr;      // the deadline in days
    QCheckBox *m_check1 = nullptr;      // ATIVO
    ListaCadastro *m_lista = nullptr;
    QPushButton *m_command1_3 = nullptr;  // Incluir
    QPushButton *m_command3 = nullptr;    // Gravar
    QPushButton *m_command1_1 = nullptr;  // Alterar
    QPushButton *m_command1_0 = nullptr;  // Cancel
    Edicao m_edicao;
};
