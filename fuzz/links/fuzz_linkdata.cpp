// Link data comes from documents on disk: any action code with any data
// string must describe, read and rewrite without a fault, and reading then
// writing must give the string back unchanged.
// Input: first byte = action code index, the rest = UTF-8 data string.
#include "links/ILinkHost.h"
#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "links/LinkDescription.h"
#include "links/LinkRewrite.h"

#include <cstdint>
#include <cstdlib>

namespace {

class Host : public ILinkHost
{
public:
    int OfferFreeNodeNumber() override { return 0; }
    void ReinitNode(int) override {}
    int AppendNode() override { return 5; }
    int InsertLinkWindow(LinkWindowKind, const QString &) override { return 9; }
    void StoreStartLinks(int, const XeLinkSet &) override {}
};

qint32 codeFor(uint8_t byte)
{
    static const qint32 extra[] = {18, 31, 50, 51, 60, 61, 75, 76, 77, 78, 79, 80, 81, 82, 83, 90, 100, 1000, -1};
    if (byte <= 30)
        return byte;
    return extra[byte % (sizeof extra / sizeof extra[0])];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    qputenv("ARVENDO_LOG_DIR", "/dev/null/none"); // rewrite logs go nowhere
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    XeLink link(codeFor(data[0]), text);

    (void)LinkDescription::Describe(link);
    const LinkData read(link);
    if (read.data() != text)
        std::abort();
    (void)read.list(LinkField::TxfQuestion::Answers);
    (void)read.number(LinkField::ShowWindow::WindowId, -1);

    Host host;
    XeLink rewritten = link;
    (void)LinkRewrite::ResolveNewNode(rewritten, host);
    rewritten = link;
    rewritten.Action = ActShowWindow;
    const LinkRewrite::WindowTarget target = LinkRewrite::ResolveShowWindow(rewritten, host);
    if (target.outcome == LinkRewrite::WindowTarget::Created && LinkData(rewritten).count() != 8)
        std::abort();
    return 0;
}
