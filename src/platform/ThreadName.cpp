#include "platform/ThreadName.h"

#include <pthread.h>
#include <string>

namespace platform {

void nameThisThread(const char* name)
{
    // The kernel keeps 15 bytes and refuses longer names whole.
    const std::string kept = std::string(name).substr(0, 15);
    pthread_setname_np(pthread_self(), kept.c_str());
}

} // namespace platform
