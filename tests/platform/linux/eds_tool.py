"""Reads and prepares calendars of Evolution Data Server through its own client library, for
tests that run on a private session bus.

  eds_tool.py events UID           the calendar's events as JSON (UTC instants, TZIDs, texts)
  eds_tool.py create NAME          a new local calendar; prints its UID
  eds_tool.py list                 every calendar as JSON: uid, name, read-only
"""
import json
import sys
import threading

import gi

gi.require_version('EDataServer', '1.2')
gi.require_version('ECal', '2.0')
gi.require_version('ICalGLib', '3.0')
from gi.repository import ECal, EDataServer, GLib, ICalGLib  # noqa: E402

# A client learns that its calendar is connected through the main loop.
threading.Thread(target=GLib.MainLoop().run, daemon=True).start()

TIMEOUT = 30


def registry():
    return EDataServer.SourceRegistry.new_sync(None)


def client(source):
    return ECal.Client.connect_sync(source, ECal.ClientSourceType.EVENTS, TIMEOUT, None)


def utc(client_, prop):
    time = prop.get_dtstart() if prop.isa() == ICalGLib.PropertyKind.DTSTART_PROPERTY else prop.get_dtend()
    tzid = prop.get_parameter_as_string('TZID')
    if tzid is not None:
        ok, zone = client_.get_timezone_sync(tzid, None)
        time.set_timezone(zone)
    time.convert_to_zone_inplace(ICalGLib.Timezone.get_utc_timezone())
    return time.as_ical_string(), tzid


def events(uid):
    r = registry()  # kept while the client connects: it answers the client's questions
    c = client(r.ref_source(uid))
    ok, components = c.get_object_list_sync('#t', None)
    found = []
    for component in components:
        item = {'UID': component.get_uid()}
        for key, kind in (('SUMMARY', ICalGLib.PropertyKind.SUMMARY_PROPERTY),
                          ('LOCATION', ICalGLib.PropertyKind.LOCATION_PROPERTY),
                          ('DESCRIPTION', ICalGLib.PropertyKind.DESCRIPTION_PROPERTY)):
            prop = component.get_first_property(kind)
            item[key] = prop.get_value().get_text() if prop is not None else None
        for key, kind in (('DTSTART', ICalGLib.PropertyKind.DTSTART_PROPERTY),
                          ('DTEND', ICalGLib.PropertyKind.DTEND_PROPERTY)):
            item[key], item[key + '_TZID'] = utc(c, component.get_first_property(kind))
        found.append(item)
    json.dump(found, sys.stdout)


def create(name):
    source = EDataServer.Source.new(None, None)
    source.set_display_name(name)
    source.set_parent('local-stub')
    source.get_extension(EDataServer.SOURCE_EXTENSION_CALENDAR).set_backend_name('local')
    r = registry()
    r.commit_source_sync(source, None)
    print(source.get_uid())


def listing():
    r = registry()
    found = []
    for source in r.list_enabled(EDataServer.SOURCE_EXTENSION_CALENDAR):
        found.append({'uid': source.get_uid(), 'name': source.get_display_name(),
                      'readonly': client(source).is_readonly()})
    json.dump(found, sys.stdout)


if __name__ == '__main__':
    command = sys.argv[1]
    if command == 'events':
        events(sys.argv[2])
    elif command == 'create':
        create(sys.argv[2])
    elif command == 'list':
        listing()
    else:
        sys.exit('unknown command ' + command)
