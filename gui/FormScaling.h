#pragma once
// Designed sizes of hand-made windows are pixels at 96 dpi; on any other
// density the window grows by a quarter (truncated), as its controls do.
class TForm;

void ScaleDesignedForm(TForm* form);
