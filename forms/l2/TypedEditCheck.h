#pragma once
// Edits whose refused text stays typed for the user to correct: before a
// write takes them, a text typed since the last one the request showed or
// accepted is checked again (the refusal said once more, the text kept).
// A value shown from the switch, and the fixed value of a disabled edit,
// go as they are.
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/StdCtrls.h"

#include <initializer_list>

inline bool TypedTextsAccepted(KvSNMPRequest2Edits* request, std::initializer_list<TEdit*> edits) {
    KvEditConstraint* constraint = request->Constraint.get();
    if (!constraint) return true;
    for (TEdit* edit : edits) {
        if (!edit->Enabled()) continue;
        const _EditConstraint_s* record = constraint->FindRecord(edit);
        if (!record || record->LastGoodText == edit->Text()) continue;
        if (!constraint->Recheck(edit)) return false;
    }
    return true;
}
