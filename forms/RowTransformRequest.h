#pragma once
// The request of feature windows whose rows are shown in another form than
// the agent's value texts: the row step rewrites the value texts of the row
// just read, then the row goes into the list as usual. The prepare step of a
// Set stays virtual for the windows that replace it.
#include "kvsnmp/KvSNMPRequest2Edits.h"

class TRowTransformRequest : public KvSNMPRequest2Edits {
public:
    using KvSNMPRequest2Edits::KvSNMPRequest2Edits;

    void OnGetRow() override {
        TransformRow();
        KvSNMPRequest2Edits::OnGetRow();
    }

protected:
    // Rewrites Request.VarList's value texts of the row just read.
    virtual void TransformRow() {}
};
