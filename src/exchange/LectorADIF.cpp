#include "exchange/LectorADIF.h"

#include <QFileDevice>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/Texto8Bits.h"
#include "platform/Error.h"
#include "platform/VB.h"

namespace {

constexpr int kErrAccesoFichero = 75;
constexpr int kTamanyoBuffer = 1 << 16;
// A tag, length or type indicator longer than this is no field's.
constexpr int kMaxNombre = 256;

bool FinDeLinea(int c) { return c == '\r' || c == '\n'; }

char Mayuscula(int c) { return char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

bool EsUtf8(const QByteArray& b) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData());
    const qsizetype n = b.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int siguen = 0;
        unsigned minimo = 0;
        unsigned cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            siguen = 1;
            minimo = 0x80;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            siguen = 2;
            minimo = 0x800;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            siguen = 3;
            minimo = 0x10000;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (int k = 1; k <= siguen; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += siguen + 1;
    }
    return true;
}

// The declared length of a field as a whole number of bytes: plain digits
// are read as they are, anything else as Val reads it.
double Longitud(const QByteArray& texto) {
    if (!texto.isEmpty() && texto.size() <= 15) {
        qint64 n = 0;
        bool cifras = true;
        for (const char c : texto) {
            if (c < '0' || c > '9') {
                cifras = false;
                break;
            }
            n = n * 10 + (c - '0');
        }
        if (cifras) return double(n);
    }
    return std::nearbyint(vb::Val(QString::fromLatin1(texto)));
}

}  // namespace

QString TextoDeValorADIF(const QByteArray& valor) {
    bool alto = false;
    for (const char c : valor)
        if (static_cast<unsigned char>(c) > 127) {
            alto = true;
            break;
        }
    if (!alto) return QString::fromLatin1(valor);
    return EsUtf8(valor) ? QString::fromUtf8(valor) : Texto8BitsAUnicode(valor);
}

LectorADIF::LectorADIF(QIODevice& fichero) : f_(fichero) {
    buffer_.resize(kTamanyoBuffer);
    base_ = f_.pos();
    tamanyo_ = f_.size();
}

bool LectorADIF::Llenar() {
    base_ += fin_;
    pos_ = 0;
    fin_ = 0;
    const qint64 n = f_.read(buffer_.data(), buffer_.size());
    if (n < 0) {
        const auto* fichero = qobject_cast<const QFileDevice*>(&f_);
        throw vb::Error::FromText(kErrAccesoFichero, QStringLiteral("ImportacionFicheroIlegible"),
                                  {fichero ? fichero->fileName() : QString(), f_.errorString()});
    }
    fin_ = int(n);
    return n > 0;
}

int LectorADIF::Siguiente() {
    if (pos_ == fin_ && !Llenar()) return -1;
    return static_cast<unsigned char>(buffer_[pos_++]);
}

int LectorADIF::Mirar() {
    if (pos_ == fin_ && !Llenar()) return -1;
    return static_cast<unsigned char>(buffer_[pos_]);
}

void LectorADIF::IrA(qint64 posicion) {
    if (!f_.seek(posicion)) {
        const auto* fichero = qobject_cast<const QFileDevice*>(&f_);
        throw vb::Error::FromText(kErrAccesoFichero, QStringLiteral("ImportacionFicheroIlegible"),
                                  {fichero ? fichero->fileName() : QString(), f_.errorString()});
    }
    base_ = posicion;
    pos_ = 0;
    fin_ = 0;
}

bool LectorADIF::BuscarInicioDatos() {
    int c = Mirar();
    if (c == -1) return false;
    if (c == '<') return true;
    static constexpr char kEOH[] = "<EOH>";
    for (;;) {
        qint64 primerMenor = -1;
        int casan = 0;  // characters of "<EOH>" matched so far
        for (c = Siguiente(); c != -1 && !FinDeLinea(c); c = Siguiente()) {
            if (c == '<') {
                if (primerMenor < 0) primerMenor = Leidos() - 1;
                casan = 1;
            } else if (casan > 0 && Mayuscula(c) == kEOH[casan]) {
                if (++casan == 5) return true;  // right after "<EOH>"
            } else {
                casan = 0;
            }
        }
        if (primerMenor >= 0) {
            IrA(primerMenor);
            return true;
        }
        if (c == -1) return false;
    }
}

int LectorADIF::CabeceraEnBuffer(QByteArray& tag, QByteArray& largo) {
    const char* p = buffer_.constData();
    // The place of the first sign that closes a part starting at `desde`,
    // within the buffer and shorter than a part's limit; -1 when there is
    // none there.
    const auto cierre = [&](int desde, bool dosPuntos) {
        const int hasta = std::min(fin_, desde + kMaxNombre - 1);
        for (int i = desde; i < hasta; ++i) {
            const char c = p[i];
            if (c == '>' || c == '<' || c == '\r' || c == '\n' || (dosPuntos && c == ':')) return i;
        }
        return -1;
    };
    const auto copiar = [&](QByteArray& destino, int desde, int hasta) {
        destino.resize(hasta - desde);
        char* d = destino.data();
        for (int i = desde; i < hasta; ++i) *d++ = Mayuscula(static_cast<unsigned char>(p[i]));
    };
    const int finTag = cierre(pos_, true);
    if (finTag < 0 || (p[finTag] != '>' && p[finTag] != ':')) return 0;
    if (p[finTag] == '>' || (finTag - pos_ == 3 && Mayuscula(p[pos_]) == 'E' && Mayuscula(p[pos_ + 1]) == 'O' &&
                             Mayuscula(p[pos_ + 2]) == 'R')) {
        copiar(tag, pos_, finTag);
        const int signo = p[finTag];
        pos_ = finTag + 1;
        return signo;
    }
    const int finLargo = cierre(finTag + 1, true);
    if (finLargo < 0 || (p[finLargo] != '>' && p[finLargo] != ':')) return 0;
    int fin = finLargo;
    if (p[finLargo] == ':') {
        fin = cierre(finLargo + 1, false);  // the type indicator
        if (fin < 0 || p[fin] != '>') return 0;
    }
    copiar(tag, pos_, finTag);
    copiar(largo, finTag + 1, finLargo);
    pos_ = fin + 1;
    return ':';
}

bool LectorADIF::LeerCampoADIF(CampoADIF& campo) {
    // Reads up to one of the signs that close a part of the field: the sign,
    // '<' when a new field starts inside it, 0 when the line ends or the
    // part grows too long (no field), -1 at the end of the file.
    // A tag has no limit: past kMaxNombre bytes it is read on, not kept.
    const auto leerHasta = [this](QByteArray* parte, bool cierraDosPuntos, bool sinLimite = false) -> int {
        for (int n = 0;;) {
            if (pos_ == fin_ && !Llenar()) return -1;
            // The characters of the part within the buffer, taken at once.
            const char* p = buffer_.constData();
            int i = pos_;
            for (; i < fin_ && (n < kMaxNombre || sinLimite); ++i, ++n) {
                const char c = p[i];
                if (c == '>' || c == ':' || c == '<' || c == '\r' || c == '\n') break;
            }
            if (parte && parte->size() < kMaxNombre) {
                const qsizetype desde = parte->size();
                parte->append(p + pos_, std::min<qsizetype>(i - pos_, kMaxNombre - desde));
                char* q = parte->data();
                for (qsizetype k = desde; k < parte->size(); ++k) q[k] = Mayuscula(static_cast<unsigned char>(q[k]));
            }
            pos_ = i;
            if (i == fin_) continue;
            const int c = static_cast<unsigned char>(p[pos_++]);
            if (c == '>' || (cierraDosPuntos && c == ':')) return c;
            if (c == '<') return '<';
            if (FinDeLinea(c) || n >= kMaxNombre) return 0;
            // A ':' that does not close the part belongs to it.
            if (parte && parte->size() < kMaxNombre) *parte += Mayuscula(c);
            ++n;
        }
    };

    bool enMenor = false;  // a '<' has just been taken
    for (;;) {
        if (!enMenor) {
            // The next '<', passing over the text between fields.
            for (;;) {
                if (pos_ == fin_ && !Llenar()) return false;
                const char* inicio = buffer_.constData() + pos_;
                const void* menor = memchr(inicio, '<', size_t(fin_ - pos_));
                if (menor) {
                    pos_ += int(static_cast<const char*>(menor) - inicio) + 1;
                    break;
                }
                pos_ = fin_;
            }
        }
        enMenor = false;

        // Emptied with their room kept: the next field fills them again.
        campo.tag.truncate(0);
        campo.valor.truncate(0);
        campo.largoNoValido.truncate(0);
        campo.longitud = 0;
        QByteArray& largo = largo_;
        largo.truncate(0);
        const int rapido = CabeceraEnBuffer(campo.tag, largo);
        if (rapido == '>' || (rapido == ':' && campo.tag == "EOR")) return true;
        if (rapido == 0) {
            // The field's start does not lie whole in the buffer, or is no
            // plain one: read it piece by piece.
            int c = leerHasta(&campo.tag, true, true);
            if (c == -1) return false;
            if (c == '<') {
                enMenor = true;
                continue;
            }
            if (c == 0) continue;
            // No field bears a name that long: its value is read and dropped.
            if (campo.tag.size() >= kMaxNombre) campo.tag.truncate(0);
            if (campo.tag == "EOR") return true;
            if (c == '>') return true;

            c = leerHasta(&largo, true);
            if (c == ':') c = leerHasta(nullptr, false);  // the type indicator
            if (c == -1) return false;
            if (c == '<') {
                enMenor = true;
                continue;
            }
            if (c == 0) continue;
        }

        double declarada = 0;
        try {
            declarada = Longitud(largo);
        } catch (const vb::Error& e) {
            if (e.number() != vb::ErrOverflow) throw;
            campo.largoNoValido = largo;
            return true;
        }
        campo.longitud = declarada > 0 ? qint64(std::min(declarada, 4e18)) : 0;
        qint64 faltan = std::min(campo.longitud, kMaxValor);
        while (faltan > 0) {
            if (pos_ == fin_ && !Llenar()) return true;
            const int trozo = int(std::min<qint64>(faltan, fin_ - pos_));
            campo.valor.append(buffer_.constData() + pos_, trozo);
            pos_ += trozo;
            faltan -= trozo;
        }
        const qint64 resto = campo.longitud - campo.valor.size();
        if (resto > 0) {
            // What no column can hold is passed over, the end of the file at most.
            const qint64 enBuffer = fin_ - pos_;
            if (resto <= enBuffer)
                pos_ += int(resto);
            else
                IrA(std::min(Leidos() + resto, std::max(tamanyo_, Leidos())));
        }
        return true;
    }
}
