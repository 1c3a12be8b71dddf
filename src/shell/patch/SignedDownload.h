#pragma once

#include "engine/Component.h"

#include <optional>

namespace HX {

/// Gets the file's bytes, or nothing after a failure, which has been logged by then.
using SignedCompletion = std::function<void(const std::optional<QByteArray>& content)>;

/// Fetches a file and "<address>.sig" in tasks of `owner`, and checks that the publisher of patches has signed exactly
/// these bytes. An empty file is a failure, and so is an address that is not an https one.
void downloadSigned(engine::Component& owner, const QString& address, SignedCompletion done);

/// The same for a text, which comes through the patchable text download; the signature covers its UTF-8 bytes.
void downloadSignedText(engine::Component& owner, const QString& address, SignedCompletion done);

} // namespace HX
