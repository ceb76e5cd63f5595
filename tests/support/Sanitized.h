#pragma once

namespace zen {

/// Whether a sanitizer is built in. Its heap keeps freed blocks apart for a while and takes no setting of the C
/// library's, and its shadow memory is resident too, so what a test measures of memory is mostly the sanitizer's own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
inline constexpr bool kSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
inline constexpr bool kSanitized = false;
#endif

} // namespace zen
