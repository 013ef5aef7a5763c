// cairo 1.16 writes the outline but leaves the catalog's /PageMode unset;
// qpdf rewrites the catalog with /PageMode /UseOutlines.

#include <exception>
#include <memory>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include "pdf/layout/paint/painter.h"

namespace pdf::layout::paint {

tamrivo::Result<std::string> SetPageModeUseOutlines(const std::string& pdf) {
  try {
    QPDF doc;
    doc.setSuppressWarnings(true);
    doc.processMemoryFile("tamrivo.pdf", pdf.data(), pdf.size());
    doc.getRoot().replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
    QPDFWriter writer(doc);
    writer.setOutputMemory();
    writer.setStaticID(true);  // the same document gives the same bytes
    writer.write();
    std::unique_ptr<Buffer> buffer(writer.getBuffer());
    return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
  } catch (const std::exception& e) {
    return tamrivo::Fail(e.what());
  }
}

}  // namespace pdf::layout::paint
