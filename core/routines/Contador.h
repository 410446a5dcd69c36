#pragma once

#include <QString>
#include <QtGlobal>

class QLineEdit;

// The process-number counter Number.ini (its path is gCaminhoContador):
// section [Contador], `ano` = the year of the sequence, `number` = the last
// sequence committed in that year. A process number is the sequence
// "0000" followed by the year's last two digits "00" (001426, shown
// 0014/26); as a key it is sequence * 100 + two-digit year (1426).
//
// The counter file may be shared by several machines: every change of it
// is made under a lock on the file (Number.ini.lock beside it), and the
// committed sequence never goes backwards.

// Proposes the next process number of the current year into `target`
// (the requisition window's masked box). Reads the counter; writes it only
// when a new year has begun (the sequence restarts at 0). A clock behind
// the file's year, a year with no number left (9999 used) or a counter
// that is missing, cannot be read (its permissions, a folder in its place:
// Texto_Arquivo_Ilegivel) or whose year is empty or not a number show their
// box over `target`'s window and leave `target` untouched.
void Novo_item(QLineEdit *target, const QString &arquivo);

// Starts the sequence of a year: writes `ano` and `number` in one write,
// both or neither. False (with the error pending in Err, naming the file
// and why) when the file could not be written.
bool Zera_Contador(const QString &ano, const QString &valor, const QString &arquivo);

// Commits a process number after its requisition was inserted: under the
// lock, stores its sequence as `number` unless the counter already stands
// at it or beyond, or has moved on to a later year; never lowers it.
// `processo` is the requisition's key (sequence * 100 + two-digit year).
// True when the counter is at or beyond the number afterwards (or belongs
// to a later year); false with the error pending in Err (lock not taken,
// file not written, number not valid) — show it with Mostra_Erro.
bool Grava_Contador(qint64 processo, const QString &arquivo);

// The sequence the counter has committed for the year whose last two
// digits are `anoDoisDigitos`; 0 when the counter holds another year, or
// cannot be read (a look-up for a free number, which the database decides).
qint64 Ultima_Sequencia(int anoDoisDigitos, const QString &arquivo);

namespace Contador {
// The highest sequence of a year.
constexpr int MaxSequencia = 9999;
// How long a change of the counter waits for the lock held by another
// window or machine.
constexpr int LockTimeoutMs = 2000;
// The lock file beside the counter file.
QString lockPath(const QString &arquivo);
}  // namespace Contador
