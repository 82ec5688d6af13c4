#pragma once

namespace vb {
class DirListBox;
class DriveListBox;
}  // namespace vb

// What the folder pickers do when their drive list changes: the folder list
// moves to the new drive, and `anterior` remembers it. A drive that cannot
// be read asks "ErrorAccediendoUnidad" with the system's reason, Yes to try
// again; No selects the drive of `anterior` again.
void CambiarUnidad(vb::DriveListBox& unidades, vb::DirListBox& carpetas, int& anterior);
