#pragma once

// File > Import > Logbooks > VisuaLog: the table Libro of a VisuaLog
// database (an Access file), read without ever writing to it.
void ImportVisuaLog_Click();
