#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// One field of an ADIF file as the reader finds it.
struct CampoADIF {
    QByteArray tag;       // upper-cased; "EOR" for the end of a record
    qint64 longitud = 0;  // as declared
    QByteArray valor;     // the bytes of the value
    // The length as written when it is no number a file can hold (1e999):
    // the field then has no value and the import refuses the file.
    QByteArray largoNoValido;
};

// The reading side of the ADIF syntax, over a file read in pieces: lines of
// any length, ended by CR, LF or CR LF, and files of any size in the same
// memory.
class LectorADIF {
public:
    // The device must be open for reading and able to seek.
    explicit LectorADIF(QIODevice& fichero);

    // Finds where the data start and moves there: at the first byte when it
    // is "<"; otherwise on the first line that holds a "<", right after its
    // first "<EOH>" (any letter case) when it has one, else at its first
    // "<". False when no line holds a "<".
    bool BuscarInicioDatos();

    // The next field. A "<" starts a field when a ":" or ">" follows it on
    // its line; the tag runs up to that sign (a "<" in between starts the
    // field anew), a ":" is followed by the length and optionally by ":"
    // and a type indicator, up to a ">". A tag longer than any field's is
    // read to its end all the same and given empty, so that its value is
    // passed over by its length as any other. The value is the `longitud` bytes
    // after the ">", across line ends if it runs past its line, and up to
    // the end of the file at most. False at the end of the file.
    bool LeerCampoADIF(CampoADIF& campo);

    // Bytes read from the device so far, for the progress bar.
    qint64 Leidos() const { return base_ + pos_; }
    qint64 Tamanyo() const { return tamanyo_; }

    // A value keeps at most this many bytes; the rest of a longer one is
    // passed over. No column holds a fraction of it.
    static constexpr qint64 kMaxValor = 64 * 1024;

private:
    int Siguiente();  // the next byte, -1 at the end
    int Mirar();      // the same without taking it
    bool Llenar();
    void IrA(qint64 posicion);
    // A field's tag, length and type indicator read at once when they lie
    // whole in the buffer and end as a plain field's do: the sign after the
    // tag (':' for a tag with a length, or for "EOR" however it goes on) with
    // the buffer past the field's ">", or past the ":" of "EOR"; 0, nothing
    // taken, for any other start.
    int CabeceraEnBuffer(QByteArray& tag, QByteArray& largo);

    QIODevice& f_;
    QByteArray buffer_;
    QByteArray largo_;  // the length part of the field being read
    qint64 base_ = 0;  // position in the file of buffer_[0]
    int pos_ = 0;
    int fin_ = 0;
    qint64 tamanyo_ = 0;
};

// A value's bytes as text: as UTF-8 when they are valid UTF-8 and hold a
// byte above 127 (as other programs write them), else as Windows-1252.
QString TextoDeValorADIF(const QByteArray& valor);
