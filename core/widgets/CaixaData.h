#pragma once

#include <QDate>
#include <QWidget>

class QCheckBox;
class QDateEdit;

// A date box that can be empty: a tick box in front of a "dd/MM/yyyy" date
// box with its drop-down calendar. Cleared, the box holds no date, shows
// nothing and cannot be edited; ticked, it holds the date shown (the last
// date it held, or today). The entry windows use it wherever a date may be
// left out (a withdrawal, a closing, a refund not made yet).
//
//     auto *dtpretirada = new CaixaData(this);
//     dtpretirada->setObjectName(QStringLiteral("dtpretirada"));
//     dtpretirada->defineData(QDate());               // empty
//     connect(dtpretirada, &CaixaData::editada, this, &frmX::dtpretirada_Change);
//     const QDate retirada = dtpretirada->data();     // invalid while empty
//
// Its parts are named "Marca" (the tick box) and "Data" (the date box).
class CaixaData : public QWidget
{
    Q_OBJECT
public:
    explicit CaixaData(QWidget *parent = nullptr);

    // The date held; an invalid date while the box is empty.
    QDate data() const;
    bool vazia() const;

    // Holds `data` (ticked) or, for an invalid date, nothing (cleared).
    void defineData(const QDate &data);
    void limpa() { defineData(QDate()); }

    QCheckBox *marca() const { return m_marca; }
    QDateEdit *editor() const { return m_editor; }

signals:
    // The date held changed, by the user or by the program (invalid: emptied).
    void dataAlterada(const QDate &data);
    // The user changed it: ticked or cleared the box, typed or picked a date.
    void editada(const QDate &data);

private:
    void mostra();
    void marca_Click(bool marcada);
    void editor_Change(const QDate &data);

    QCheckBox *m_marca = nullptr;
    QDateEdit *m_editor = nullptr;
    QDate m_data;    // the date held, invalid while empty
    QDate m_ultima;  // the last date held, offered again when ticked
    bool m_mostrando = false;
};
