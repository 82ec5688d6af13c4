#pragma once

// File > Import > EA-Log: an EA-Log logbook (one dBase table, Log.dbf).
void ImportarEALog_Click();
