#pragma once

// File > Import > Custom > XX1XH: the personal dBase logbook of that station.
void ImportXX1XH_Click();
