#pragma once

// File > Import > Log-It: a Log-It logbook (a dBase table of its data folder).
void ImportLogIt_Click();
