#pragma once

// The answer to a UserStatusRequest; it carries nothing.
class UserStatusResponse {};
