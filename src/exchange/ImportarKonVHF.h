#pragma once

// File > Import > VHF contest log: the CALLS.DAT table of the VHF-Contest
// program (a dBase table whatever its extension), every contact on 144 MHz.
void ImportKonXX5XD_Click();
