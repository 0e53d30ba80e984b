/*
 * Quotes the joined arguments, as text or raw bytes; no arguments give an empty result, one empty
 * argument two quotes.
 */
#include "argument_text.h"

namespace mapsmith {

QString argumentText(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return {};
    return QLatin1Char('"') + arguments.join(QLatin1Char(' ')) + QLatin1Char('"');
}

QByteArray argumentText(const QList<QByteArray>& arguments)
{
    if (arguments.isEmpty())
        return {};
    return '"' + arguments.join(' ') + '"';
}

}  // namespace mapsmith
