#include "platform/Error.h"

#include "core/Textos.h"

namespace vb {

Error::Error(int number, const QString& description)
    : std::runtime_error(QStringLiteral("Error %1: %2").arg(number).arg(description).toStdString()),
      number_(number),
      description_(description) {}

Error Error::FromText(int number, const QString& textKey, const QStringList& args) {
    Error e(number, textKey);
    e.textKey_ = textKey;
    e.args_ = args;
    return e;
}

QString Error::description() const {
    if (textKey_.isEmpty()) return description_;
    // The texts may be what failed; the key then stands in for its text.
    QString texto = TextoOPorDefecto(textKey_, QString());
    if (texto.isEmpty()) return (QStringList{textKey_} + args_).join(u' ');
    for (const QString& a : args_) texto = texto.arg(a);
    return texto;
}

}  // namespace vb
