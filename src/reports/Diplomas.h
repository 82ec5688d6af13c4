#pragma once

// Loads the award short names into DiplomaDescCorta(1..n).
void CargarDiplomas();
