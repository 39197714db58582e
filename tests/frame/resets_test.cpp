// The flag resets that items share: every flag of the set cleared, in
// ascending order, before an item writes its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/host_calls.h"
#include "frame/resets.h"
#include "hostsim/hostsim.h"

namespace {

using pelmora::HostFailure;

// The status the fault plan injects into a host call. The name is the test's own.
constexpr HRESULT denied = static_cast<HRESULT>(0x80070005u);

// For example, cleared("F", 2) gives {"F.Flag(0) let False", "F.Flag(1) let False"}, the lines a
// reset of two flags records.
std::vector<std::string> cleared(const std::string& target, int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(target + ".Flag(" + std::to_string(i) + ") let False");
    return lines;
}

TEST(Resets, AMethodsClassFlagsAreClearedZeroToTenInOrder)
{
    hostsim::Host host(nullptr);
    ComPtr<IDDMethod> method = pelmora::create<IDDMethod>(CLSID_DDMethod);
    ComPtr<IDDMethodClassFlags> flags;
    ASSERT_EQ(method->get_Class(flags.put()), S_OK);
    // Recording starts after get_Class, so the lines hold only the reset's own calls.
    host.recorder().enable();
    IDDMethodClassFlags* raw = flags.get();
    pelmora::ResetMethodClassFlags(host.kernel(), host.component_model(), &raw);
    const std::vector<std::string> lines = host.recorder().lines();
    ASSERT_FALSE(lines.empty());
    // The flag object's recorded name is the text before the first dot of the first line, so the
    // test needs no knowledge of how the recorder names objects.
    const std::string target = lines.front().substr(0, lines.front().find('.'));
    EXPECT_EQ(lines, cleared(target, 11));
}

TEST(Resets, AFailedClearEndsTheResetWithItsStatus)
{
    hostsim::Host host(nullptr);
    ComPtr<IDDMethod> method = pelmora::create<IDDMethod>(CLSID_DDMethod);
    ComPtr<IDDMethodClassFlags> flags;
    ASSERT_EQ(method->get_Class(flags.put()), S_OK);
    // The fourth host call fails with the injected status.
    host.faults().fail_call(4, denied);
    IDDMethodClassFlags* raw = flags.get();
    try {
        pelmora::ResetMethodClassFlags(host.kernel(), host.component_model(), &raw);
        FAIL() << "the failed write must end the reset";
    } catch (const HostFailure& failure) {
        EXPECT_EQ(failure.status, denied);
    }
    // Exactly four calls were made, so nothing was called after the failed write.
    EXPECT_EQ(host.faults().calls(), 4);
}

TEST(Resets, AMissingSetIsAFailureNotACrash)
{
    IDDMethodClassFlags* none = nullptr;
    IDDClassFlags* no_flags = nullptr;
    IDDVariable* no_variable = nullptr;
    // The kernel and component model are null too. The empty slot must be refused with a
    // HostFailure before either of them is touched.
    EXPECT_THROW(pelmora::ResetMethodClassFlags(nullptr, nullptr, &none), HostFailure);
    EXPECT_THROW(pelmora::ResetClassFlags(nullptr, nullptr, &no_flags), HostFailure);
    EXPECT_THROW(pelmora::ResetHandling(nullptr, nullptr, &no_variable), HostFailure);
}

}  // namespace
