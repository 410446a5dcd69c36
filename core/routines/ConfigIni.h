#pragma once

#include <QList>
#include <QString>

#include <utility>

// Config.ini in the program's folder: the paths, the signers, the print
// options and the remote server. This is the one place that names its
// sections and keys; everything else reads and writes them through here.
// Every value is read from the file when it is needed.
namespace ConfigIni {

// The keys of Config.ini.
enum class Chave {
    Caminho,          // [Diretorio] caminho: the database offered as "DESKTOP LOCAL"
    Caminho2,         // [Diretorio] caminho2: the database offered as "DISPOSITIVO MÓVEL"
    Contador,         // [Diretorio] number: the counter file Number.ini
    CaminhoGeral,     // [Diretorio] caminhogeral: the database chosen at the login
    MostraProtocolo,  // [Requisicao] valor: flag, see mostraProtocolo()
    Preview,          // [Requisicao] valor2: flag, see previewAntesDeImprimir()
    Secretaria,       // [Secretaria] nome: the secretary who signs
    FinancasNome,     // [Financas] nome: who authorises the opening of advances
    FinancasCargo,    // [Financas] cargo: that person's post
    FtpEndereco,      // [FTP] endereco
    FtpUsuario,       // [FTP] user
    FtpSenha,         // [FTP] senha: a one-way hash (PasswordFile::hash), never the password
};

QString path();

// A text key as stored; "" when the file, the section or the key is missing.
QString le(Chave chave);
// Writes a text key. False when the file could not be written (it is then
// byte for byte as it was), with the error pending in Err (the file and
// why): the caller reports it and never claims success. A key that
// already holds the value is not written: the file is left untouched, and
// the write succeeds even where the file could not be written.
bool grava(Chave chave, const QString &valor);
// Several keys in one write, all of them or none: a window's settings are
// stored together or not at all. Nothing is written when every key already
// holds its value.
bool grava(const QList<std::pair<Chave, QString>> &valores);

// A flag key: ticked only when it holds the number 1 (missing or not a
// number is unticked). Written as "1" or "0".
bool marcada(Chave chave);
bool gravaMarca(Chave chave, bool marcada);
// The text of a flag as written ("1" or "0"), for grava() of several keys.
QString marca(bool marcada);

// [Requisicao] valor = 1: the printed requisition asks whether to show the
// process number and the opening date. Missing or not a number: no.
bool mostraProtocolo();

// [Requisicao] valor2 = 0: the accounting statement and the refund voucher
// go straight to the print dialog; any other value, missing or not a
// number: they are shown in the preview first.
bool previewAntesDeImprimir();

}  // namespace ConfigIni
