#pragma once
// The temporary marks of one write: the access words of every variable of a
// request and the request's mode are saved when the guard is made and put
// back however the block ends, exceptions included.
#include "kvsnmp/KvSNMPRequest2Controls.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class TAccessMarkGuard {
public:
    explicit TAccessMarkGuard(KvSNMPRequest2Controls& request) : FRequest(request), FMode(request.Mode) {
        const KvSNMPVarList& list = request.Request.VarList;
        FSaved.reserve(size_t(list.GetCount()));
        for (int i = 0; i < list.GetCount(); ++i)
            FSaved.push_back(list.GetVar(i)->Access);
    }
    // For a write that may outlive the request (its window closes while it
    // waits): nothing is put back once gone says so.
    TAccessMarkGuard(KvSNMPRequest2Controls& request, std::function<bool()> gone)
        : TAccessMarkGuard(request) {
        FGone = std::move(gone);
    }
    ~TAccessMarkGuard() {
        if (FGone && FGone()) return;
        // The write may have rebuilt the list: variables are found again by index.
        KvSNMPVarList& list = FRequest.Request.VarList;
        for (size_t i = 0; i < FSaved.size() && int(i) < list.GetCount(); ++i)
            list.GetVar(int(i))->Access = FSaved[i];
        FRequest.Mode = FMode;
    }
    TAccessMarkGuard(const TAccessMarkGuard&) = delete;
    TAccessMarkGuard& operator=(const TAccessMarkGuard&) = delete;

    // Leaves the variable out of this write.
    void Mark(int index) { FRequest.Request.VarList.GetVar(index)->Access |= invalid; }
    bool IsMarked(int index) const { return FRequest.Request.VarList.GetVar(index)->Access & invalid; }
    int KeyCount() const { return FRequest.Request.VarList.KeyCount; }

private:
    KvSNMPRequest2Controls& FRequest;
    uint8_t FMode;
    std::vector<uint32_t> FSaved;
    std::function<bool()> FGone;
};
