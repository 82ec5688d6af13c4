/*
 * Storage for the values handed to the windows they open.
 */
#include "addresses/TraspasoDirecc.h"

QString AccionDirecc;
QString IndicativoDirecc;
QString NombreDirecc;
qint64 IdDirecc = 0;
bool DirAccPorIndicativo = false;
bool ImprDirPcpal = false;
