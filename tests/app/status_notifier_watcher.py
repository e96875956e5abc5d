# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

'''A stand-in StatusNotifierWatcher with one host registered, as a python3-dbusmock template.

With the parameter {"host": false} no host is registered until one calls RegisterStatusNotifierHost,
as a panel's host does when it comes after the watcher.

Qt asks the watcher's IsStatusNotifierHostRegistered through an introspected interface, so the
properties are added with AddProperties (dbusmock lists those in its introspection).
'''

import dbus

BUS_NAME = 'org.kde.StatusNotifierWatcher'
MAIN_OBJ = '/StatusNotifierWatcher'
MAIN_IFACE = 'org.kde.StatusNotifierWatcher'
SYSTEM_BUS = False


def load(mock, parameters):
    mock.AddProperties(MAIN_IFACE, {
        'IsStatusNotifierHostRegistered': dbus.Boolean(parameters.get('host', True)),
        'RegisteredStatusNotifierItems': dbus.Array([], signature='s'),
        'ProtocolVersion': dbus.Int32(0),
    })
    mock.AddMethods(MAIN_IFACE, [
        ('RegisterStatusNotifierItem', 's', '', '''
items = list(self.Get("org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems"))
items.append(args[0])
self.Set("org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems", dbus.Array(items, signature="s"))
self.EmitSignal("org.kde.StatusNotifierWatcher", "StatusNotifierItemRegistered", "s", [args[0]])
'''),
        ('RegisterStatusNotifierHost', 's', '', '''
self.Set("org.kde.StatusNotifierWatcher", "IsStatusNotifierHostRegistered", dbus.Boolean(True))
self.EmitSignal("org.kde.StatusNotifierWatcher", "StatusNotifierHostRegistered", "", [])
'''),
    ])
