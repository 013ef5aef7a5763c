// Browser tests of the settings page, against the devserver.
import { test } from 'node:test';

void test;
